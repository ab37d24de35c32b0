#pragma once

#include "adb/DeviceManager.h"
#include "app/AppCommands.h"
#include "app/Coordinator.h"
#include "app/PhoneBridge.h"
#include "app/PhoneServices.h"
#include "app/ReadyPhoneFinder.h"
#include "app/SceneRouter.h"
#include "app/ScheduleQueue.h"
#include "app/WirelessReconnector.h"
#include "photoedit/PhotoSaver.h"
#include "platform/notifier/SystemNotifier.h"
#include "settings/Updater.h"
#include "ui/NavigationModel.h"
#include "windows/MirrorWindowState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;

// Owns the long-lived models of the process, runs the launch sequence once and holds the
// coordinator loop. Main thread only. QML reaches it, and through it every model, as the
// singleton `AppDelegate` of Quorvanta.App.
class AppDelegate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DeviceManager *deviceManager READ deviceManager CONSTANT)
    Q_PROPERTY(PhoneBridge *bridge READ bridge CONSTANT)
    Q_PROPERTY(NavigationModel *nav READ nav CONSTANT)
    Q_PROPERTY(AppCommands *commands READ commands CONSTANT)
    Q_PROPERTY(SceneRouter *scenes READ scenes CONSTANT)
    Q_PROPERTY(SystemNotifier *notifier READ notifier CONSTANT)
    Q_PROPERTY(Updater *updater READ updater CONSTANT)

public:
    // The neighbours the shell drives, made by main() (fakes in tests).
    struct Parts
    {
        std::function<std::unique_ptr<ReadyPhoneFinder>(const DeviceManager &)> makePhoneFinder;
        std::unique_ptr<PhoneBridge> bridge;
        std::unique_ptr<ScheduleQueue> scheduleStore;
        std::function<std::unique_ptr<ClipboardSyncService>(PhoneBridge &)> makeClipboardSync;
        std::unique_ptr<PhotoImportService> photoImporter;
        std::unique_ptr<WirelessReconnector> reconnector;
        // The gallery preview's saver, which outlives the gallery page; left out, the pages use one
        // the QML engine makes.
        std::unique_ptr<PhotoSaver> photoSaver;
    };

    explicit AppDelegate(Parts parts, SystemNotifier &notifier, Coordinator::Timing timing = {},
                         QObject *parent = nullptr);
    ~AppDelegate() override;

    // The running delegate once launching has begun; null before and after.
    static AppDelegate *shared();
    // The QML singleton: the delegate that exists (one per process), owned by C++.
    static AppDelegate *create(QQmlEngine *, QJSEngine *);

    void applicationDidFinishLaunching();
    void startCoordinator();

    DeviceManager *deviceManager() { return &m_deviceManager; }
    PhoneBridge *bridge() const { return m_bridge.get(); }
    NavigationModel *nav() { return &m_nav; }
    AppCommands *commands() { return &m_commands; }
    SceneRouter *scenes() { return &m_scenes; }
    SystemNotifier *notifier() const { return &m_notifier; }
    MirrorWindowState *mirrorWindowState() { return &m_mirrorWindowState; }
    Updater *updater() { return &m_updater; }
    ClipboardSyncService &clipboardSync();
    PhotoImportService &photoImporter() const { return *m_photoImporter; }
    Coordinator &coordinator() const { return *m_coordinator; }

private:
    static void restartAdbServer();
    void handleNotificationReply(const QString &key, const QString &text);

    DeviceManager m_deviceManager;
    std::unique_ptr<ReadyPhoneFinder> m_phones;
    std::unique_ptr<PhoneBridge> m_bridge;
    NavigationModel m_nav;
    MirrorWindowState m_mirrorWindowState{nullptr};
    Updater m_updater;
    std::unique_ptr<ScheduleQueue> m_scheduleStore;
    std::function<std::unique_ptr<ClipboardSyncService>(PhoneBridge &)> m_makeClipboardSync;
    std::unique_ptr<ClipboardSyncService> m_clipboardSync;
    std::unique_ptr<PhotoImportService> m_photoImporter;
    std::unique_ptr<WirelessReconnector> m_reconnector;
    std::unique_ptr<PhotoSaver> m_photoSaver;
    SystemNotifier &m_notifier;
    std::unique_ptr<Coordinator> m_coordinator;
    AppCommands m_commands;
    SceneRouter m_scenes;
};
