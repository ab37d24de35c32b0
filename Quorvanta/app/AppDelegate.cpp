/*
 * Wires the application's parts together and starts them in a fixed order. The constructor takes
 * over the parts and builds the coordinator without starting it; applicationDidFinishLaunching
 * then publishes the delegate, connects the notifier and the bridge to their users, and starts the
 * background work. Notification replies travel from the notifier through the delegate to the
 * bridge. Two separate pointers track the delegate, one set on construction for QML and one set on
 * launch for shared().
 */
#include "app/AppDelegate.h"

#include "adb/ADBManager.h"
#include "media/VirtualCamera.h"
#include "media/VirtualMic.h"
#include "platform/UserDefaults.h"
#include "platform/crash/CrashReporting.h"
#include "platform/notifier/SystemNotifier.h"
#include "settings/AppVersion.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace {

// Set when launching begins; QPointer turns null by itself when the delegate is destroyed.
QPointer<AppDelegate> &sharedDelegate()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}

// Set while a delegate exists, so that QML engines made before the launch can reach it.
QPointer<AppDelegate> &existingDelegate()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}

// Takes its arguments by value so that they outlive the notifier's callback while the reply is
// being sent.
QCoro::Task<> sendReply(QPointer<AppDelegate> delegate, QString key, QString text)
{
    if (!delegate)
        co_return;
    co_await delegate->bridge()->replyToNotification(key, text);
}

} // namespace

// Members are initialized in the order the header declares them, not the order listed here. The
// device manager must stay ahead of the phone finder, and the bridge ahead of the commands, since
// each is passed to the later one.
AppDelegate::AppDelegate(Parts parts, SystemNotifier &notifier, Coordinator::Timing timing, QObject *parent)
    : QObject(parent)
    , m_phones(parts.makePhoneFinder(m_deviceManager))
    , m_bridge(std::move(parts.bridge))
    , m_nav(QCoreApplication::arguments())
    , m_updater(UserDefaults::standard(), AppVersion::shortVersion(), AppVersion::build())
    , m_scheduleStore(std::move(parts.scheduleStore))
    , m_makeClipboardSync(std::move(parts.makeClipboardSync))
    , m_photoImporter(std::move(parts.photoImporter))
    , m_reconnector(std::move(parts.reconnector))
    , m_photoSaver(std::move(parts.photoSaver))
    , m_notifier(notifier)
    , m_commands(m_deviceManager, *m_bridge)
{
    existingDelegate() = this;
    m_scheduleStore->load();
    // The clipboard service is passed as a function, so it is not made before it is first asked
    // for. m_coordinator is declared after the parts it uses and is therefore destroyed before
    // them.
    m_coordinator = std::make_unique<Coordinator>(
        Coordinator::Services{*m_phones, *m_bridge, [this]() -> ClipboardSyncService & { return clipboardSync(); },
                              *m_photoImporter, *m_reconnector, UserDefaults::standard()},
        timing);
}

AppDelegate::~AppDelegate()
{
    // The notifier is not owned and its callback captures this, so it must be cleared before the
    // delegate goes away.
    m_notifier.setOnReply({});
}

AppDelegate *AppDelegate::shared()
{
    return sharedDelegate();
}

AppDelegate *AppDelegate::create(QQmlEngine *, QJSEngine *)
{
    AppDelegate *delegate = existingDelegate();
    Q_ASSERT(delegate);
    // Keeps the QML engine from deleting an object that C++ owns.
    QJSEngine::setObjectOwnership(delegate, QJSEngine::CppOwnership);
    return delegate;
}

ClipboardSyncService &AppDelegate::clipboardSync()
{
    // Made on first use and then reused, so all callers share one service.
    if (!m_clipboardSync)
        m_clipboardSync = m_makeClipboardSync(*m_bridge);
    return *m_clipboardSync;
}

void AppDelegate::applicationDidFinishLaunching()
{
    // Comes first so that code run by the later steps can already reach the delegate through
    // shared().
    sharedDelegate() = this;
    CrashReporting::start();
    UserDefaults::standard().registerDefaults({{QStringLiteral("clipboardSync"), true},
                                               {QStringLiteral("photoAutoImport"), true}});
    m_notifier.setUp();
    m_notifier.setOnReply([this](const QString &key, const QString &text) { handleNotificationReply(key, text); });
    m_bridge->setSystemNotifier(&m_notifier);
    m_photoImporter->setSystemNotifier(&m_notifier);
    // The queue gets its bridge before it is started.
    m_scheduleStore->setBridge(m_bridge.get());
    m_scheduleStore->start();
    restartAdbServer();
    m_deviceManager.startPolling();
    startCoordinator();
    m_updater.start();
    // Made now so a microphone the user turned on is there for other apps from the start,
    // and the camera's status is what the registry says from the start.
    VirtualMic::shared();
    VirtualCamera::shared();
}

// Not awaited: the device poll and the coordinator may run adb while the server restarts.
void AppDelegate::restartAdbServer()
{
    ADBManager::shared().ensureServer();
}

void AppDelegate::startCoordinator()
{
    m_coordinator->start();
}

void AppDelegate::handleNotificationReply(const QString &key, const QString &text)
{
    // The task is not awaited, so the reply's outcome is not reported here.
    sendReply(QPointer<AppDelegate>(this), key, text);
}
