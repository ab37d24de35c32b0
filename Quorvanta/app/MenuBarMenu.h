#pragma once

#include "adb/PhysicalDevice.h"

#include <QMenu>
#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ADBManager;
class BridgeManager;
class ClipboardHistory;
class DeviceManager;
class UserDefaults;

// The tray icon's menu: the connected phone, one-click phone actions, the recent clipboard
// texts, two switches, the way back to the main window and quit. Rebuilt whenever the phones,
// the bridge or the history change, since a tray host may show the menu without asking first,
// and once the tray icon has taken it (its texts then take the form a tray host reads).
// Main thread only.
class MenuBarMenu : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        DeviceManager &devices;
        BridgeManager &bridge;
        ClipboardHistory &history;
        UserDefaults &defaults;
        ADBManager &adb;
        std::function<void()> openMainWindow;
        std::function<void()> quit;
        // The files the user chose to send; empty when the chooser was cancelled.
        std::function<QStringList()> chooseFiles = chooseFilesToSend;
        std::function<bool()> loginItemEnabled;
        std::function<bool(bool)> setLoginItem;
    };

    static constexpr int historyItems = 10;

    explicit MenuBarMenu(Services services, QObject *parent = nullptr);

    QMenu *menu() { return &m_menu; }
    // Builds the items from the current state (also done, coalesced, after each change).
    void rebuild();

    // The first phone with a ready transport: the one the coordinator serves.
    std::optional<PhysicalDevice> connectedDevice() const;
    QString headerText() const;
    // The do-not-disturb item: switches "off" for a filtering phone, "on" otherwise.
    static bool dndFilters(const QString &filter);

    // Asks for files and pushes them one after the other into the phone's Download folder.
    void sendFiles();
    QCoro::Task<> pushFiles(QStringList paths);

    static QStringList chooseFilesToSend();

signals:
    // A file push task ended (tests wait for it).
    void filesPushed();

private:
    void scheduleRebuild();
    void addPhoneActions(bool bridgeUp);
    void addHistoryMenu();
    void addSwitches();
    void rebuildHistoryMenu();
    void toggleNotifications(bool on);
    void toggleLoginItem(bool on);
    QString menuText(const QString &outsideText);
    // The tray shows this menu through a tray host that reads it over D-Bus.
    bool isReadOverDBus();

    Services m_services;
    QMenu m_menu;
    QMenu m_historyMenu;
    bool m_notifEnabled = true;
    bool m_loginEnabled = false;
    bool m_rebuildScheduled = false;
};
