/*
 * Runs one server session at a time as a chain of coroutines: runSession creates a launch,
 * connectSession waits for its start and for the device name, and readMessages then feeds what the
 * socket delivers to the message reader. A failed session goes to failSession, which closes it and
 * arms the timer that calls runSession again. A stop or the object's destruction can happen while
 * a coroutine is suspended, so the coroutines check m_stopped and a QPointer to the object before
 * they go on.
 */
#include "scrcpy/ClipboardLink.h"

#include "adb/ADBManager.h"
#include "platform/Log.h"
#include "scrcpy/ScrcpyProtocol.h"

#include <qcoro/qcoroabstractsocket.h>

ClipboardLink::ClipboardLink(const QString &serial, const QString &adbPath, ClipboardHandler onClipboard)
    : m_serial(serial), m_adbPath(adbPath), m_onClipboard(std::move(onClipboard))
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { runSession(); });
}

tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError> ClipboardLink::create(const QString &serial,
                                                                                ClipboardHandler onClipboard)
{
    const auto adb = ADBManager::toolPath();
    if (!adb)
        return tl::unexpected(ScrcpyError::external(adb.error().description()));
    return std::unique_ptr<ClipboardLink>(new ClipboardLink(serial, *adb, std::move(onClipboard)));
}

QStringList ClipboardLink::serverOptions(const QString &scidHex)
{
    // accept() relies on tunnel_forward=false, with which the server connects to this side, and
    // readDeviceName() on send_device_meta=true, which makes it send the name first.
    return {QStringLiteral("scid=") + scidHex,          QStringLiteral("log_level=error"),
            QStringLiteral("video=false"),             QStringLiteral("audio=false"),
            QStringLiteral("control=true"),            QStringLiteral("tunnel_forward=false"),
            QStringLiteral("send_device_meta=true"),   QStringLiteral("send_dummy_byte=false"),
            QStringLiteral("cleanup=true"),            QStringLiteral("clipboard_autosync=true"),
            QStringLiteral("power_on=false")};
}

void ClipboardLink::setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest)
{
    m_firstRetryDelay = first;
    m_longestRetryDelay = longest;
    // The next pause starts from the new value; a retry timer already running keeps its old one.
    m_retryDelay = first;
}

QCoro::Task<> ClipboardLink::start()
{
    if (m_started)
        co_return;
    // Never reset, so a second call starts nothing, even after stop().
    m_started = true;
    co_await runSession();
}

QCoro::Task<> ClipboardLink::runSession()
{
    if (m_stopped)
        co_return;
    QPointer<ClipboardLink> self(this);
    m_launch = new ServerLaunch(m_serial, m_adbPath, this);
    connect(m_launch, &ServerLaunch::connectionArrived, this, &ClipboardLink::accept);
    const auto connected = co_await connectSession();
    // A stop meanwhile released the session.
    if (!self || m_stopped)
        co_return;
    if (!connected) {
        co_await failSession(connected.error());
        co_return;
    }
    qCInfo(Log::scrcpy(), "clipboard link connected");
    m_connectedFor.start();
    connect(m_connection, &QTcpSocket::readyRead, this, &ClipboardLink::readMessages);
    // The last messages may still be buffered when the socket closes, so they are read first. If
    // that read fails, failSession has already cleared m_connection, and the check keeps the same
    // session from failing twice.
    connect(m_connection, &QTcpSocket::disconnected, this, [this] {
        readMessages();
        if (m_connection)
            failSession(ScrcpyError::connectionClosed());
    });
    // Bytes buffered before readyRead was connected raise no new signal, so they are read here.
    readMessages();
}

QCoro::Task<tl::expected<void, ScrcpyError>> ClipboardLink::connectSession()
{
    QPointer<ClipboardLink> self(this);
    QPointer<ServerLaunch> launch = m_launch;
    m_launchStarting = true;
    const auto connection = co_await launch->start(&ClipboardLink::serverOptions, ServerLaunch::ServerOutput::dropped,
                                                   m_connectionTimeout,
                                                   ScrcpyError::timeout(QStringLiteral("클립보드 연결 실패")));
    if (!self)
        co_return tl::make_unexpected(ScrcpyError::connectionClosed());
    m_launchStarting = false;
    if (m_stopped) {
        // closeSession() left the launch alone while its start was in flight, so it is deleted
        // here.
        if (launch)
            launch->deleteLater();
        co_return tl::make_unexpected(ScrcpyError::connectionClosed());
    }
    if (!connection)
        co_return tl::make_unexpected(connection.error());
    co_return co_await readDeviceName();
}

// The server's only connection begins with the 64-byte device name.
QCoro::Task<tl::expected<void, ScrcpyError>> ClipboardLink::readDeviceName()
{
    QPointer<ClipboardLink> self(this);
    QPointer<QTcpSocket> socket = m_connection;
    m_reader = std::make_unique<DeviceMessageReader>(
        [this](const QString &text) { m_onClipboard(text); }, ScrcpyProtocol::deviceNameLength);
    // Each pass feeds what has arrived before it looks at the socket's state, so a name sent just
    // before a disconnect still counts. The time limit restarts with every wait.
    for (;;) {
        if (!self || !socket || m_stopped)
            co_return tl::make_unexpected(ScrcpyError::connectionClosed());
        if (const auto fed = m_reader->feed(socket->readAll()); !fed)
            co_return tl::make_unexpected(fed.error());
        if (m_reader->hasSkippedPrefix())
            co_return {};
        if (socket->state() != QAbstractSocket::ConnectedState)
            co_return tl::make_unexpected(ScrcpyError::connectionClosed());
        // A server that connects but never sends its name is given up like one that never connects.
        if (!co_await qCoro(socket.data()).waitForReadyRead(m_connectionTimeout) && socket
            && socket->bytesAvailable() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            co_return tl::make_unexpected(ScrcpyError::timeout(QStringLiteral("클립보드 연결 실패")));
    }
}

void ClipboardLink::accept(QTcpSocket *socket)
{
    socket->setParent(this);
    // Only the first connection of a session is kept; a further or late one is dropped.
    if (m_connection || m_stopped) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_connection = socket;
}

void ClipboardLink::readMessages()
{
    if (!m_connection || !m_reader || m_stopped)
        return;
    if (const auto fed = m_reader->feed(m_connection->readAll()); !fed)
        failSession(fed.error());
}

// The session is closed at once, so nothing the phone still sends piles up unread.
QCoro::Task<> ClipboardLink::failSession(ScrcpyError error)
{
    if (m_stopped)
        co_return;
    qCCritical(Log::scrcpy(), "clipboard link failed: %s", qUtf8Printable(error.description()));
    QPointer<ClipboardLink> self(this);
    // Measured before closeSession(), which invalidates the timer. The timer starts only once the
    // device name was read, so a session that never got that far is not steady.
    const bool wasSteady = m_connectedFor.isValid() && m_connectedFor.elapsed() >= steadyConnection.count();
    co_await closeSession();
    if (!self || m_stopped)
        co_return;
    if (!ServerLaunch::serverFileInstalled()) {
        qCCritical(Log::scrcpy(), "clipboard link stops: no server to run on the phone");
        co_return;
    }
    if (wasSteady)
        m_retryDelay = m_firstRetryDelay;
    scheduleRetry();
}

void ClipboardLink::scheduleRetry()
{
    // With the default delays, failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 seconds each
    // time, as 64 is cut to the longest.
    m_retryTimer.start(m_retryDelay);
    m_retryDelay = std::min(m_retryDelay * 2, m_longestRetryDelay);
}

QCoro::Task<> ClipboardLink::closeSession()
{
    m_connectedFor.invalidate();
    m_reader.reset();
    if (QTcpSocket *connection = std::exchange(m_connection, nullptr)) {
        // Disconnected before abort(), whose disconnected signal would otherwise report this close
        // as another failure.
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
    QPointer<ServerLaunch> launch = m_launch;
    if (!launch)
        co_return;
    co_await launch->shutDown();
    if (launch && !m_launchStarting)
        launch->deleteLater();
}

QCoro::Task<> ClipboardLink::stop()
{
    if (m_stopped)
        co_return;
    // Set before the first suspension, so a session still starting sees it when it resumes and
    // schedules no retry.
    m_stopped = true;
    m_retryTimer.stop();
    co_await closeSession();
}
