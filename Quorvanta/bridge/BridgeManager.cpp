/*
 * Keeps a WebSocket connection to the phone's companion app through an adb port forward. ensure()
 * records the wanted phone and starts an attempt: prepare the token, forward the port, open the
 * socket, ping, then refresh the data and start the watchers. A watchdog timer repeats failed
 * attempts until too many have failed in a row. Requests wait in m_pending under their id until a
 * reply, a timeout or a dropped socket ends them. The manager or its socket may be gone when a
 * coroutine resumes, so the connection steps check before they go on.
 */
#include "bridge/BridgeManager.h"

#include "adb/ADBManager.h"
#include "bridge/BridgeFrame.h"
#include "bridge/BridgeSocket.h"
#include "bridge/ConnectionCode.h"
#include "bridge/ContinuousTimer.h"
#include "platform/Log.h"
#include "platform/crash/CrashReporting.h"

#include <QJSEngine>
#include <qcoro/qcoroqml.h>
#include <QUrlQuery>

namespace {

// A QPointer turns null when the manager is destroyed, so create() never returns a dangling
// pointer.
QPointer<BridgeManager> &qmlInstance()
{
    static QPointer<BridgeManager> instance;
    return instance;
}

// ws://127.0.0.1:<port>/bridge?token=<code>, the code percent-encoded as a query value.
QUrl socketUrl(int localPort, const QString &code)
{
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(localPort);
    url.setPath(QStringLiteral("/bridge"));
    QUrlQuery query;
    // QUrlQuery leaves a "+" as it is, and servers often read that as a space. Encoded beforehand,
    // "a+b" travels as "a%2Bb".
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    url.setQuery(query);
    return url;
}

} // namespace

BridgeManager::BridgeManager(Services services, BridgeTiming timing, QObject *parent)
    : QObject(parent)
    , m_adb(services.adb)
    , m_tokenStore(std::move(services.tokenStore))
    , m_defaults(services.defaults)
    , m_timing(timing)
    , m_notificationModel({"key", "package", "app", "appName", "title", "text", "postTime", "clearable", "canReply",
                           "canActivate", "icon"})
    , m_conversationModel({"threadId", "address", "name", "snippet", "date", "unread"})
    , m_messageModel({"id", "body", "date", "outgoing", "attachments"})
    , m_recentCallModel({"number", "name", "type", "date", "duration", "photo"})
    , m_phoneContactModel({"id", "name", "number", "photo"})
    , m_installedAppModel({"package", "label", "system", "icon"})
{
    m_watchdog.setInterval(m_timing.watchdogPeriod);
    QObject::connect(&m_watchdog, &QTimer::timeout, this, &BridgeManager::watchdogPass);
    loadToken();
}

BridgeManager::~BridgeManager()
{
    stopWatchers();
    // Deleted here rather than left to the QObject parent, which would delete it only after this
    // class's members are gone.
    delete m_socket.data();
}

void BridgeManager::setQmlInstance(BridgeManager *bridge)
{
    qmlInstance() = bridge;
}

BridgeManager *BridgeManager::create(QQmlEngine *, QJSEngine *)
{
    QCoro::Qml::registerTypes();
    BridgeManager *bridge = qmlInstance();
    // The manager is owned on the C++ side; without this the QML engine could take ownership and
    // delete it.
    if (bridge)
        QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}

// Lifecycle --------------------------------------------------------------------------------

void BridgeManager::ensure(const QString &serial)
{
    // After giving up on a phone, repeated calls for the same serial must not restart the
    // attempts. A different serial still gets through.
    if (m_gaveUpAwaitingRepair && m_lastFailedSerial == serial && m_state == State::Failed)
        return;
    m_desiredSerial = serial;
    connect(serial);
    if (!m_watchdog.isActive())
        m_watchdog.start();
}

void BridgeManager::connect(const QString &serial)
{
    if (m_state == State::Connected && m_currentSerial == serial)
        return;
    // One attempt at a time. The flag also covers the token step, when the state is not yet
    // Connecting.
    if (m_state == State::Connecting || m_attemptingConnect)
        return;
    setCurrentSerial(serial);
    m_attemptingConnect = true;
    runConnect(serial);
}

QCoro::Task<> BridgeManager::runConnect(QString serial)
{
    // The manager may be destroyed while this waits; the guard is tested before any member is
    // touched again.
    QPointer<BridgeManager> self(this);
    const bool ready = co_await prepareToken(serial);
    if (!self)
        co_return;
    if (ready) {
        co_await openSocket(serial);
        if (!self)
            co_return;
    }
    // Cleared whether or not the token was ready; left set, it would make connect() turn down
    // later attempts.
    m_attemptingConnect = false;
}

QCoro::Task<> BridgeManager::openSocket(QString serial)
{
    QPointer<BridgeManager> self(this);
    setState(State::Connecting);
    const auto port = co_await m_adb.forward(serial, companionPort);
    if (!self)
        co_return;
    if (!port) {
        connectFailed(serial, BridgeError::adb(port.error().description()));
        co_return;
    }
    keepTokenForAttempt();
    const QUrl url = socketUrl(*port, normalizedToken());
    if (!url.isValid()) {
        connectFailed(serial, BridgeError::disconnected());
        co_return;
    }
    // Another phone's socket, or one left by an earlier attempt, ends here with its requests.
    dropSocket();
    auto *socket = new BridgeSocket(this);
    m_socket = socket;
    // Each handler carries its own socket, so a late signal from a replaced one can be told apart
    // and ignored.
    QObject::connect(socket, &BridgeSocket::frameReceived, this,
                     [this, socket](const BridgeFrame &frame) { onFrame(socket, frame); });
    QObject::connect(socket, &BridgeSocket::receiveFailed, this,
                     [this, socket](const QString &description) { onReceiveFailed(socket, description); });
    const auto opened = co_await socket->open(url, m_timing.requestTimeout);
    if (!self || m_socket != socket)
        co_return;  // replaced or disconnected meanwhile
    if (!opened) {
        connectFailed(serial, opened.error());
        co_return;
    }
    // An open socket is not enough: the state becomes Connected only after the companion app has
    // answered a ping.
    const auto handshake = co_await request(QStringLiteral("ping"));
    if (!self || m_socket != socket)
        co_return;
    if (!handshake) {
        connectFailed(serial, handshake.error());
        co_return;
    }
    didConnect(*port);
    co_await refreshAll();
    if (!self)
        co_return;
    startWatchers();
    emit refreshFinished();
}

void BridgeManager::didConnect(int localPort)
{
    setState(State::Connected);
    // Only failures in a row count towards giving up, so a success starts the count again.
    m_connectFailures = 0;
    m_forceTokenReread = false;
    CrashReporting::setCurrentTag(QStringLiteral("connected"), QStringLiteral("connection"));
    CrashReporting::addBreadcrumb(QStringLiteral("info"), QStringLiteral("bridge"), QStringLiteral("브릿지 연결됨"));
    qCInfo(Log::bridge(), "bridge connected on port %d", localPort);
}

void BridgeManager::connectFailed(const QString &serial, const BridgeError &error)
{
    // A failed attempt's socket is of no use: later requests fail at once instead of waiting on it.
    dropSocket();
    ++m_connectFailures;
    m_forceTokenReread = true;
    m_autoPairStarted.remove(serial);
    qCWarning(Log::bridge(), "bridge connect failed (#%lld): %s", m_connectFailures,
              qUtf8Printable(error.description()));
    CrashReporting::setCurrentTag(QStringLiteral("failed"), QStringLiteral("connection"));
    CrashReporting::addBreadcrumb(QStringLiteral("warning"), QStringLiteral("bridge"),
                                  QStringLiteral("브릿지 연결 실패: ") + error.description());
    // Below the limit the wanted serial stays set, so the watchdog tries again on a later pass,
    // and the user sees this attempt's own error.
    if (m_connectFailures < giveUpAfterFailures) {
        setState(State::Failed, error.description());
        return;
    }
    // At the limit nothing retries by itself: the wanted serial is cleared, the timer stops, and
    // ensure() turns this serial away while the state stays Failed. The message asks for a new
    // connection code, whatever the last error was.
    m_gaveUpAwaitingRepair = true;
    m_lastFailedSerial = serial;
    m_desiredSerial.reset();
    m_watchdog.stop();
    setState(State::Failed, BridgeError::codeRefused().description());
}

void BridgeManager::watchdogPass()
{
    // Connecting and Connected need no help. A pass that falls in an attempt's token step is
    // turned away by connect().
    if (m_desiredSerial && (m_state == State::Idle || m_state == State::Failed))
        connect(*m_desiredSerial);
}

void BridgeManager::deviceGone()
{
    if (!m_desiredSerial)
        return;
    // The wanted serial goes before disconnect() sets Idle, because Idle together with a wanted
    // serial is what makes the watchdog reconnect.
    m_desiredSerial.reset();
    m_watchdog.stop();
    m_connectFailures = 0;
    m_forceTokenReread = false;
    m_gaveUpAwaitingRepair = false;
    m_autoPairStarted.clear();
    setCurrentSerial(std::nullopt);
    disconnect();
}

// Leaves the wanted serial alone, so a watchdog that is still running connects again on its next
// pass; deviceGone() clears it first.
void BridgeManager::disconnect()
{
    stopWatchers();
    dropSocket();
    setState(State::Idle);
    CrashReporting::setCurrentTag(QStringLiteral("disconnected"), QStringLiteral("connection"));
}

void BridgeManager::dropSocket()
{
    if (BridgeSocket *socket = m_socket.data()) {
        // Cleared before close(), so signals from the closing socket no longer match m_socket and
        // are ignored. Deletion is deferred because this may run inside one of the socket's own
        // signals.
        m_socket.clear();
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        socket->deleteLater();
    }
    // Done even when there was no socket, so no request is left waiting.
    m_pending.failAll(BridgeError::disconnected());
}

void BridgeManager::setState(State state, const QString &failureMessage)
{
    // Text is kept only for Failed. It is part of the comparison below, so a second failure with a
    // different reason still notifies.
    const QString message = state == State::Failed ? failureMessage : QString();
    if (state == m_state && message == m_failureMessage)
        return;
    // Both fields are set before the signal, so listeners read a state and message that belong
    // together.
    m_state = state;
    m_failureMessage = message;
    emit stateChanged();
}

void BridgeManager::setCurrentSerial(const std::optional<QString> &serial)
{
    if (serial == m_currentSerial)
        return;
    m_currentSerial = serial;
    emit currentSerialChanged();
}

// Wire protocol ----------------------------------------------------------------------------

QCoro::Task<tl::expected<QJsonObject, BridgeError>> BridgeManager::request(QString type, QJsonObject payload)
{
    // Fails at once instead of letting the caller wait for the time limit.
    if (!m_socket)
        co_return tl::make_unexpected(BridgeError::disconnected());
    const QString id = BridgeFrame::newRequestId();
    // The waiter is registered before the text is sent, so a reply finds it. A failed send ends
    // the request through the same entry.
    auto reply = m_pending.add(id);
    if (!m_socket->sendText(QString::fromUtf8(BridgeFrame::encodeRequest(type, id, payload))))
        m_pending.resolve(id, tl::make_unexpected(BridgeError::socket(tr("요청을 보내지 못했어요."))));
    else
        ContinuousTimer::singleShot(m_timing.requestTimeout, this, [this, id, type] {
            // Logged first: the waiter resumed by resolve() may end this manager.
            if (m_pending.contains(id))
                qCWarning(Log::bridge(), "%s got no answer in time", qUtf8Printable(type));
            // The timer is not cancelled by an answer; by then the id is no longer pending, so
            // this has no waiter to resume.
            m_pending.resolve(id, tl::make_unexpected(BridgeError::timeout()));
        });
    co_return co_await reply;
}

void BridgeManager::onFrame(BridgeSocket *socket, const BridgeFrame &frame)
{
    if (socket != m_socket)
        return;
    // A frame whose id matches a waiting request is its reply. One without an id, or with an id
    // nobody waits for, such as an answer after the timeout, goes on as an event.
    if (frame.id && m_pending.resolve(*frame.id, frame.payload))
        return;
    handleEvent(frame.type, frame.payload);
}

void BridgeManager::onReceiveFailed(BridgeSocket *socket, const QString &description)
{
    if (socket != m_socket)
        return;
    // During an attempt openSocket() decides the outcome itself. On an established connection,
    // Failed also lets the watchdog reconnect.
    if (m_state == State::Connected)
        setState(State::Failed, tr("연결이 끊겼습니다: ") + description);
}
