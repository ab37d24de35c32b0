#include "scrcpy/ClipboardLink.h"

#include "adb/ADBManager.h"
#include "platform/Log.h"
#include "scrcpy/ScrcpyProtocol.h"

#include <qcoro/qcoroabstractsocket.h>

ClipboardLink::ClipboardLink(const QString &serial, const QString &adbPath, ClipboardHandler onClipboard)
    : m_launch(new ServerLaunch(serial, adbPath, this)), m_connectionWait(new ConnectionWait(this)),
      m_onClipboard(std::move(onClipboard))
{
    connect(m_launch, &ServerLaunch::connectionArrived, this, &ClipboardLink::accept);
}

tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError> ClipboardLink::create(const QString &serial,
                                                                                ClipboardHandler onClipboard)
{
    const auto adb = ADBManager::toolPath();
    if (!adb)
        return tl::make_unexpected(ScrcpyError::external(adb.error().description()));
    return std::unique_ptr<ClipboardLink>(new ClipboardLink(serial, *adb, std::move(onClipboard)));
}

QStringList ClipboardLink::serverOptions(const QString &scidHex)
{
    return {QStringLiteral("scid=") + scidHex,          QStringLiteral("log_level=error"),
            QStringLiteral("video=false"),             QStringLiteral("audio=false"),
            QStringLiteral("control=true"),            QStringLiteral("tunnel_forward=false"),
            QStringLiteral("send_device_meta=true"),   QStringLiteral("send_dummy_byte=false"),
            QStringLiteral("cleanup=true"),            QStringLiteral("clipboard_autosync=true"),
            QStringLiteral("power_on=false")};
}

QCoro::Task<> ClipboardLink::start()
{
    if (m_started)
        co_return;
    m_started = true;
    QPointer<ClipboardLink> self(this);
    const auto connected = co_await connectToServer();
    if (!self || m_stopped) {
        if (self)
            co_await m_launch->shutDown(); // releases what the start made after stop()
        co_return;
    }
    if (!connected) {
        qCCritical(Log::scrcpy(), "clipboard link failed: %s", qUtf8Printable(connected.error().description()));
        co_await stop();
        co_return;
    }
    qCInfo(Log::scrcpy(), "clipboard link connected");
    connect(m_connection, &QTcpSocket::readyRead, this, &ClipboardLink::readMessages);
    readMessages();
}

QCoro::Task<tl::expected<void, ScrcpyError>> ClipboardLink::connectToServer()
{
    QPointer<ClipboardLink> self(this);
    m_launch->setSessionId(ServerLaunch::newSessionId());
    if (const auto pushed = co_await m_launch->pushServer(); !self || m_stopped || !pushed)
        co_return pushed;
    const auto port = m_launch->startListener();
    if (!port)
        co_return tl::make_unexpected(port.error());
    if (const auto reversed = co_await m_launch->reverse(*port); !self || m_stopped || !reversed)
        co_return reversed;
    const auto launched =
        co_await m_launch->launch(serverOptions(m_launch->sessionId()), ServerLaunch::ServerOutput::dropped);
    if (!self || m_stopped || !launched)
        co_return launched;
    if (!m_connection) {
        const auto connection = co_await m_connectionWait->wait(
            m_connectionTimeout, ScrcpyError::timeout(QStringLiteral("클립보드 연결 실패")));
        if (!self || m_stopped || !connection)
            co_return connection ? tl::expected<void, ScrcpyError>{} : tl::make_unexpected(connection.error());
    }
    co_return co_await readDeviceName();
}

// The server's only connection begins with the 64-byte device name.
QCoro::Task<tl::expected<void, ScrcpyError>> ClipboardLink::readDeviceName()
{
    QPointer<ClipboardLink> self(this);
    QPointer<QTcpSocket> socket = m_connection;
    m_reader = std::make_unique<DeviceMessageReader>(
        [this](const QString &text) { m_onClipboard(text); }, ScrcpyProtocol::deviceNameLength);
    for (;;) {
        if (!self || !socket || m_stopped)
            co_return tl::make_unexpected(ScrcpyError::connectionClosed());
        if (const auto fed = m_reader->feed(socket->readAll()); !fed)
            co_return tl::make_unexpected(fed.error());
        if (m_reader->hasSkippedPrefix())
            co_return {};
        if (socket->state() != QAbstractSocket::ConnectedState)
            co_return tl::make_unexpected(ScrcpyError::connectionClosed());
        co_await qCoro(socket.data()).waitForReadyRead(m_connectionTimeout);
    }
}

void ClipboardLink::accept(QTcpSocket *socket)
{
    socket->setParent(this);
    if (m_connection || m_stopped) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_connection = socket;
    m_connectionWait->resolve(socket);
}

void ClipboardLink::readMessages()
{
    if (!m_connection || !m_reader || m_stopped)
        return;
    const auto fed = m_reader->feed(m_connection->readAll());
    if (!fed || m_reader->isFinished())
        disconnect(m_connection, &QTcpSocket::readyRead, this, &ClipboardLink::readMessages);
}

QCoro::Task<> ClipboardLink::stop()
{
    if (m_stopped)
        co_return;
    m_stopped = true;
    m_connectionWait->fail(ScrcpyError::connectionClosed());
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection->abort();
        m_connection->deleteLater();
    }
    co_await m_launch->shutDown();
}
