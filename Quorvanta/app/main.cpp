/*
 * Starts the process as a short command-line action or as the full application. The full path
 * first claims the instance name, or wakes the owner and ends. It then builds the bridge,
 * delegate, bus actions and tray before the QML engine loads, because the interface relies on
 * them. Requests to show the main window from the bus, the tray, its menu and the bridge all go
 * through the scene router.
 */
#include "adb/ADBManager.h"
#include "app/AppDelegate.h"
#include "app/AppParts.h"
#include "app/CommandLineActions.h"
#include "app/CompanionBridge.h"
#include "app/MenuBarMenu.h"
#include "app/PhoneBatteryIntent.h"
#include "app/PushClipboardIntent.h"
#include "app/RingPhoneIntent.h"
#include "app/SendSMSIntent.h"
#include "app/SingleInstance.h"
#include "app/TrayIcon.h"
#include "bridge/KeychainTokenStore.h"
#include "clipboard/ClipboardHistory.h"
#include "platform/LogFile.h"
#include "platform/UserDefaults.h"
#include "platform/actions/ActionsService.h"
#include "platform/language/AppLanguage.h"
#include "platform/loginitem/LoginItem.h"
#include "platform/notifier/SystemNotifier.h"
#include "ui/AppLook.h"
#include "ui/QuickItemAccessible.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/AppQmlModules.h"

namespace {

// The functions are matched to the struct by position, so their order here matters.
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

    // Checked before the instance claim, so an action is not turned away while the application is
    // already running.
    if (const auto request = CommandLineActions::requested(QApplication::arguments())) {
        AppLanguage::applyAtStartup(application);
        return runCommandLineAction(application, *request);
    }

    SingleInstance instance;
    // A launch that fails to claim the name ends here: exit code 0 when the owner answered
    // Activate, 1 when nobody did.
    if (!instance.claim())
        return instance.activateRunningInstance() ? 0 : 1;
    // The name is given up before the new process starts; otherwise its claim could fail and it
    // would end after activating this one.
    AppLanguage::setRelauncher([&instance] {
        instance.release();
        AppLanguage::startNewInstanceAndQuit();
    });

    // Comes after the claim, so a launch that merely wakes the owner never reaches it.
    LogFile::install();
    AppLanguage::applyAtStartup(application);
    AppLook::install();
    QuickItemAccessible::install();

    SystemNotifier &notifier = SystemNotifier::shared();
    auto companion = std::make_unique<CompanionBridge>(std::make_unique<BridgeManager>(
        BridgeManager::Services{ADBManager::shared(), std::make_unique<KeychainTokenStore>(), UserDefaults::standard()}));
    // Taken before the companion is moved into the delegate's parts. Only the owning pointer
    // moves, so the reference stays valid.
    BridgeManager &bridge = companion->manager();
    AppDelegate delegate(appParts(std::move(companion)), notifier);
    ActionsService actions(shortcutActions());
    actions.registerOn(QDBusConnection::sessionBus());
    SceneRouter &scenes = *delegate.scenes();
    QObject::connect(&instance, &SingleInstance::activationRequested, &scenes,
                     [&scenes] { scenes.openWindow(QStringLiteral("main")); });
    MenuBarMenu trayMenu(MenuBarMenu::Services{
        *delegate.deviceManager(), bridge, ClipboardHistory::shared(), UserDefaults::standard(), ADBManager::shared(),
        [&scenes] { scenes.openWindow(QStringLiteral("main")); }, [] { QCoreApplication::quit(); },
        MenuBarMenu::chooseFilesToSend, LoginItem::isEnabled, setLoginItem});
    TrayIcon tray(trayMenu.menu());
    trayMenu.rebuild();
    QObject::connect(&tray, &TrayIcon::activated, &scenes, [&scenes] { scenes.openWindow(QStringLiteral("main")); });
    // The tray icon keeps the application reachable with every window closed; without one,
    // closing the last window is the way to quit.
    QApplication::setQuitOnLastWindowClosed(!tray.isShown());

    // create() hands this instance to QML, so it must be set before the load below.
    BridgeManager::setQmlInstance(&bridge);
    bridge.setApplicationActivator([&scenes] { scenes.openWindow(QStringLiteral("main")); });

    // Hinted glyphs at their drawn size: crisp desktop text, and far less to draw and keep for the
    // thousands of Hangul glyphs than distance fields.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // Declared after the objects its QML uses, so it is destroyed before them.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Queued because a failure can be reported from inside load(), before the event loop runs,
    // when a direct exit() would have no effect.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &application,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));

    delegate.applicationDidFinishLaunching();
    ClipboardHistory::shared().start();
    return QApplication::exec();
}
