#pragma once

#include "AppFakes.h"
#include "CompanionSimulator.h"
#include "PhoneSimulator.h"

#include "app/AppDelegate.h"
#include "bridge/BridgeManager.h"
#include "platform/UserDefaults.h"
#include "platform/notifier/SystemNotifier.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// The application's real main window against a simulated phone and its companion app: the real
// AppDelegate with a real BridgeManager inside CompanionBridge, and Main.qml loaded from qrc as
// main() loads it. The delegate's other neighbours are stand-ins unless a test overrides parts().
class MainWindowBench
{
public:
    // `phone` names the simulated phone the companion app runs on.
    explicit MainWindowBench(const QString &phone);
    virtual ~MainWindowBench();
    MainWindowBench(const MainWindowBench &) = delete;
    MainWindowBench &operator=(const MainWindowBench &) = delete;

    // The phone, a Samsung, plugged in over USB as R58M, with its companion app running.
    void plugInPhoneWithCompanion();
    // The phone, a Samsung on Android 14, plugged in over USB as `serial`, with its companion app
    // running and reporting `companionState` (DailyPhone's, for a phone in daily use).
    void plugInPhoneInDailyUse(const QString &serial, const QJsonObject &companionState);
    // Makes the delegate from parts() and shows the main window; nothing looks for the phone yet.
    void loadMainWindow();
    // Starts the device poll and the coordinator, as the application does once it has launched.
    void startLookingForPhones();
    BridgeManager &bridge() const { return *m_bridge; }
    bool bridgeConnects(int milliseconds);

    // An item of the main window (or of `window`) by object name, and whether it is visible.
    QQuickItem *find(const QString &name, QQuickWindow *window = nullptr) const;
    bool shown(const QString &name, QQuickWindow *window = nullptr) const;
    // A text the user sees somewhere on the main window (or under `from`).
    QQuickItem *shownText(const QString &text, QQuickItem *from = nullptr) const;
    // The first item of that object name the user sees on the main window (or under `from`).
    QQuickItem *shownItem(const QString &objectName, QQuickItem *from = nullptr) const;
    // The main window's popup (sheet, dialog) of that object name, and whether it is open and done moving.
    QObject *popup(const QString &name) const;
    bool popupOpened(const QString &name) const;
    // The shown top-level window of that object name (the pop-out "mirror", an "appWindow").
    static QQuickWindow *shownWindow(const QString &objectName);
    // A mouse click in the middle of the item, in its window, once scrolled into view and drawn.
    static void click(QQuickItem *item);
    // The same for the item `find` gives: it is asked again after each frame, as a list that
    // reloads meanwhile makes its rows anew.
    static void click(const std::function<QQuickItem *()> &find);
    // Waits until the window has drawn a frame, so every item sits where the user sees it.
    static void waitForDrawnFrame(QQuickWindow *window);
    // Until two frames in a row are the same: what fades or slides in has arrived. False when the
    // window never stands still (a spinner), which some screens may accept.
    static bool waitUntilStill(QQuickWindow &window, int milliseconds = 3000);
    // Scrolls the nearest list or scrolling pane around the item until the item is in sight.
    static void scrollIntoView(QQuickItem *item);
    // Opens a section through its sidebar row and waits until its screen is there and settled.
    void openSection(const QString &section);
    // How many adb commands the phone received with this word among their arguments.
    qsizetype adbCommandsWith(const QString &word) const;

    static bool waitUntil(const std::function<bool()> &condition, int milliseconds = 15000);

    PhoneSimulator simulator;
    CompanionSimulator companion;
    QTemporaryDir folder;
    UserDefaults defaults;
    // How the bridge is made; a test changes these before loadMainWindow().
    std::optional<QString> keyringCode;
    BridgeTiming bridgeTiming;
    UserDefaults *bridgeDefaults = &defaults;

    CallLog log;
    SystemNotifier notifier{QDBusConnection(QStringLiteral("no bus"))};
    std::unique_ptr<AppDelegate> delegate;
    QQmlApplicationEngine engine;
    QQuickWindow *mainWindow = nullptr;

protected:
    // The parts main() makes for the phone and the bridge, with stand-ins for the rest.
    virtual AppDelegate::Parts parts();

private:
    QString m_phone;
    BridgeManager *m_bridge = nullptr;
};
