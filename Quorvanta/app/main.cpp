#include "adb/ADBManager.h"
#include "app/AdbWirelessReconnector.h"
#include "app/AppDelegate.h"
#include "app/CommandLineActions.h"
#include "app/CompanionBridge.h"
#include "app/DeviceManagerPhoneFinder.h"
#include "app/PhoneBatteryIntent.h"
#include "app/PushClipboardIntent.h"
#include "app/RingPhoneIntent.h"
#include "app/ScheduleStoreQueue.h"
#include "app/SendSMSIntent.h"
#include "app/SingleInstance.h"
#include "app/TrayIcon.h"
#include "app/absent/AbsentClipboardSync.h"
#include "bridge/KeychainTokenStore.h"
#include "gallery/PhotoImporter.h"
#include "platform/LogFile.h"
#include "platform/UserDefaults.h"
#include "platform/actions/ActionsService.h"
#include "platform/language/AppLanguage.h"
#include "platform/notifier/SystemNotifier.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_AppPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_GalleryPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PhotoEditPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_CallsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)

namespace {

AppDelegate::Parts appParts(std::unique_ptr<PhoneBridge> bridge)
{
    AppDelegate::Parts parts;
    parts.makePhoneFinder = [](const DeviceManager &devices) {
        return std::make_unique<DeviceManagerPhoneFinder>(devices);
    };
    parts.bridge = std::move(bridge);
    auto schedule = std::make_unique<ScheduleStoreQueue>(ScheduleFile(ScheduleFile::defaultPath()));
    ScheduleStore::setQmlInstance(&schedule->store());
    parts.scheduleStore = std::move(schedule);
    parts.makeClipboardSync = [](PhoneBridge &) { return std::make_unique<AbsentClipboardSync>(); };
    parts.photoImporter = std::make_unique<PhotoImporter>(ADBManager::shared(), UserDefaults::standard(),
                                                          PhotoImporter::defaultDestination());
    parts.reconnector = std::make_unique<AdbWirelessReconnector>(ADBManager::shared(), UserDefaults::standard());
    return parts;
}

ShortcutActions shortcutActions()
{
    return {RingPhoneIntent::perform, SendSMSIntent::perform, PhoneBatteryIntent::perform,
            PushClipboardIntent::perform};
}

int runCommandLineAction(QApplication &application, const CommandLineActions::Request &request)
{
    CommandLineActions::run(request).then([](int exitCode) { QCoreApplication::exit(exitCode); });
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvanta"));
    QApplication::setOrganizationDomain(QStringLiteral("bremmarod.dev"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dev.bremmarod.quorvanta"));

    if (const auto request = CommandLineActions::requested(QApplication::arguments())) {
        AppLanguage::applyAtStartup(application);
        return runCommandLineAction(application, *request);
    }

    SingleInstance instance;
    if (!instance.claim())
        return instance.activateRunningInstance() ? 0 : 1;
    AppLanguage::setRelauncher([&instance] {
        instance.release();
        AppLanguage::startNewInstanceAndQuit();
    });

    LogFile::install();
    AppLanguage::applyAtStartup(application);

    SystemNotifier &notifier = SystemNotifier::shared();
    auto companion = std::make_unique<CompanionBridge>(std::make_unique<BridgeManager>(
        BridgeManager::Services{ADBManager::shared(), std::make_unique<KeychainTokenStore>(), UserDefaults::standard()}));
    BridgeManager &bridge = companion->manager();
    AppDelegate delegate(appParts(std::move(companion)), notifier);
    ActionsService actions(shortcutActions());
    actions.registerOn(QDBusConnection::sessionBus());
    SceneRouter &scenes = *delegate.scenes();
    QObject::connect(&instance, &SingleInstance::activationRequested, &scenes,
                     [&scenes] { scenes.openWindow(QStringLiteral("main")); });
    TrayIcon tray;
    QObject::connect(&tray, &TrayIcon::activated, &scenes, [&scenes] { scenes.openWindow(QStringLiteral("main")); });
    QObject::connect(&tray, &TrayIcon::settingsRequested, &scenes,
                     [&scenes] { scenes.openWindow(QStringLiteral("settings")); });
    // The tray icon keeps the application reachable with every window closed; without one,
    // closing the last window is the way to quit.
    QApplication::setQuitOnLastWindowClosed(!tray.isShown());

    BridgeManager::setQmlInstance(&bridge);
    bridge.setApplicationActivator([&scenes] { scenes.openWindow(QStringLiteral("main")); });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &application,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));

    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
