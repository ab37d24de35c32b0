#include "bridge/BridgeSocket.h"

#include "bridge/BridgeSocketWorker.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>

#include <qcoro/qcorosignal.h>

BridgeSocket::BridgeSocket(QObject *parent)
    : QObject(parent)
    , m_worker(new BridgeSocketWorker(maximumMessageSize))
{
    m_thread.setObjectName(QStringLiteral("bridge socket"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &BridgeSocketWorker::frameReceived, this, &BridgeSocket::frameReceived);
    connect(m_worker, &BridgeSocketWorker::connected, this, &BridgeSocket::onConnected);
    connect(m_worker, &BridgeSocketWorker::failed, this, &BridgeSocket::onFailed);
    connect(m_worker, &BridgeSocketWorker::disconnected, this, &BridgeSocket::onDisconnected);
    m_openDeadline.setSingleShot(true);
    connect(&m_openDeadline, &QTimer::timeout, this, &BridgeSocket::settleOpen);
    m_thread.start();
}

BridgeSocket::~BridgeSocket()
{
    // Deleted on its own thread, after the calls already handed to it (a close frame).
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QCoro::Task<tl::expected<void, BridgeError>> BridgeSocket::open(QUrl url, std::chrono::milliseconds deadline)
{
    m_secret = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    QPointer<BridgeSocket> self(this);
    // One wake-up signal emitted once: QCoro's signal wait resumes through queued calls, and a
    // call already queued still arrives after the wait has ended, into its freed frame.
    m_openWaiting = true;
    m_openDeadline.start(deadline);
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, url] { worker->open(url); });
    co_await qCoro(this, &BridgeSocket::openSettled);
    if (!self)
        co_return tl::make_unexpected(BridgeError::disconnected());
    if (!m_connected && !m_ended && !m_error) {
        QMetaObject::invokeMethod(m_worker, &BridgeSocketWorker::abort);
        co_return tl::make_unexpected(BridgeError::timeout());
    }
    if (!m_connected)
        co_return tl::make_unexpected(handshakeRefused() ? BridgeError::codeRefused() : BridgeError::socket(failureDescription()));
    m_opened = true;
    co_return {};
}

bool BridgeSocket::sendText(const QString &text)
{
    if (!m_connected)
        return false;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text] { worker->sendText(text); });
    return true;
}

void BridgeSocket::close(QWebSocketProtocol::CloseCode code)
{
    m_failureReported = true;  // a close of our own is no failure to report
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, code] { worker->close(code); });
}

void BridgeSocket::settleOpen()
{
    if (!m_openWaiting)
        return;
    m_openWaiting = false;
    m_openDeadline.stop();
    emit openSettled();
}

void BridgeSocket::onConnected()
{
    // A handshake that completes after the deadline is abandoned with the attempt.
    if (!m_openWaiting)
        return;
    m_connected = true;
    settleOpen();
}

void BridgeSocket::onFailed(QAbstractSocket::SocketError error, const QString &errorString)
{
    // Qt's own wording stays in the log; the user sees our texts.
    qCWarning(Log::bridge(), "socket error %d: %s", int(error), qUtf8Printable(withoutSecret(errorString)));
    if (!m_error) {
        m_error = error;
        m_errorString = errorString;
    }
    settleOpen();
}

// Every frame read before the end has already arrived: the worker reports in order.
void BridgeSocket::onDisconnected(int closeCode)
{
    m_closeCode = closeCode;
    m_connected = false;
    m_ended = true;
    settleOpen();
    if (!m_opened || m_failureReported)
        return;
    m_failureReported = true;
    emit receiveFailed(failureDescription());
}

// The companion app answers a wrong connection code with HTTP 403, which Qt reports only as a
// refused connection whose text names the status.
bool BridgeSocket::handshakeRefused() const
{
    static const QRegularExpression forbidden(QStringLiteral("(?<!\\d)403(?!\\d)"));
    return m_error == QAbstractSocket::ConnectionRefusedError && forbidden.match(m_errorString).hasMatch();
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
    return QCoreApplication::translate("BridgeSocket", "휴대폰이 연결을 닫았어요 (코드 %1)").arg(m_closeCode);
}
