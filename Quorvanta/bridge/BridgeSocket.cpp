#include "bridge/BridgeSocket.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QPointer>
#include <QUrlQuery>
#include <QtConcurrent>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorosignal.h>

BridgeSocket::BridgeSocket(QObject *parent)
    : QObject(parent)
{
    m_socket.setMaxAllowedIncomingMessageSize(maximumMessageSize);
    m_socket.setMaxAllowedIncomingFrameSize(maximumMessageSize);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &BridgeSocket::onTextMessage);
    // Data messages carry nothing of the protocol.
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError error) {
        // Qt's own wording stays in the log; the user sees our texts.
        qCWarning(Log::bridge(), "socket error %d: %s", int(error), qUtf8Printable(withoutSecret(m_socket.errorString())));
        if (!m_error)
            m_error = error;
        settleOpen();
    });
    connect(&m_socket, &QWebSocket::disconnected, this, &BridgeSocket::onDisconnected);
    connect(&m_socket, &QWebSocket::connected, this, &BridgeSocket::settleOpen);
    m_openDeadline.setSingleShot(true);
    connect(&m_openDeadline, &QTimer::timeout, this, &BridgeSocket::settleOpen);
}

BridgeSocket::~BridgeSocket()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

QCoro::Task<tl::expected<void, BridgeError>> BridgeSocket::open(QUrl url, std::chrono::milliseconds deadline)
{
    m_secret = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    QPointer<BridgeSocket> self(this);
    // One wake-up signal emitted once: QCoro's signal wait resumes through queued calls, and a
    // call already queued still arrives after the wait has ended, into its freed frame. So no
    // wait on QWebSocket::stateChanged, which can fire several times within one socket read.
    m_openWaiting = true;
    m_openDeadline.start(deadline);
    m_socket.open(url);
    if (m_openWaiting)
        co_await qCoro(this, &BridgeSocket::openSettled);
    if (!self)
        co_return tl::make_unexpected(BridgeError::disconnected());
    if (m_socket.state() != QAbstractSocket::ConnectedState && !m_ended && !m_error) {
        m_socket.abort();
        co_return tl::make_unexpected(BridgeError::timeout());
    }
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        co_return tl::make_unexpected(handshakeRefused() ? BridgeError::codeRefused() : BridgeError::socket(failureDescription()));
    m_opened = true;
    co_return {};
}

bool BridgeSocket::sendText(const QString &text)
{
    if (m_ended || m_socket.state() != QAbstractSocket::ConnectedState)
        return false;
    return m_socket.sendTextMessage(text) > 0 || text.isEmpty();
}

void BridgeSocket::close(QWebSocketProtocol::CloseCode code)
{
    m_failureReported = true;  // a close of our own is no failure to report
    m_socket.close(code);
}

void BridgeSocket::onTextMessage(const QString &text)
{
    if (!m_draining && m_queue.isEmpty() && text.size() < workerParseThreshold) {
        if (auto frame = BridgeFrame::decode(text.toUtf8()))
            emit frameReceived(*frame);
        return;
    }
    m_queue.enqueue(text);
    if (!m_draining)
        drainQueue();
}

namespace {

std::optional<BridgeFrame> decodeText(const QString &text)
{
    return BridgeFrame::decode(text.toUtf8());
}

// Small messages on the calling thread, large ones on a worker.
QCoro::Task<std::optional<BridgeFrame>> decodeAnywhere(QString text)
{
    if (text.size() < BridgeSocket::workerParseThreshold)
        co_return decodeText(text);
    QFuture<std::optional<BridgeFrame>> parsed = QtConcurrent::run(&decodeText, std::move(text));
    co_return co_await parsed;
}

} // namespace

QCoro::Task<> BridgeSocket::drainQueue()
{
    QPointer<BridgeSocket> self(this);
    m_draining = true;
    while (!m_queue.isEmpty()) {
        std::optional<BridgeFrame> frame = co_await decodeAnywhere(m_queue.dequeue());
        if (!self)
            co_return;
        if (frame)
            emit frameReceived(*frame);
    }
    m_draining = false;
    finishIfDrained();
}

void BridgeSocket::settleOpen()
{
    if (!m_openWaiting)
        return;
    m_openWaiting = false;
    m_openDeadline.stop();
    emit openSettled();
}

void BridgeSocket::onDisconnected()
{
    m_ended = true;
    settleOpen();
    finishIfDrained();
}

void BridgeSocket::finishIfDrained()
{
    if (!m_ended || !m_opened || m_draining || m_failureReported)
        return;
    m_failureReported = true;
    emit receiveFailed(failureDescription());
}

// The companion app answers a wrong connection code with HTTP 403, which Qt reports only as a
// refused connection whose text names the status.
bool BridgeSocket::handshakeRefused() const
{
    static const QRegularExpression forbidden(QStringLiteral("(?<!\\d)403(?!\\d)"));
    return m_error == QAbstractSocket::ConnectionRefusedError && forbidden.match(m_socket.errorString()).hasMatch();
}

QString BridgeSocket::withoutSecret(QString text) const
{
    if (!m_secret.isEmpty())
        text.replace(m_secret, QStringLiteral("***"));
    return text;
}

QString BridgeSocket::failureDescription() const
{
    if (!m_opened)
        return QCoreApplication::translate("BridgeSocket", "컴패니언 앱에 연결하지 못했어요.");
    if (m_error)
        return QCoreApplication::translate("BridgeSocket", "연결 오류가 생겼어요.");
    return QCoreApplication::translate("BridgeSocket", "휴대폰이 연결을 닫았어요 (코드 %1)").arg(int(m_socket.closeCode()));
}
