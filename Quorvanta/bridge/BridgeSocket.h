#pragma once

#include "bridge/BridgeError.h"
#include "bridge/BridgeFrame.h"

#include <QAbstractSocket>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebSocketProtocol>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

#include <chrono>
#include <optional>

class BridgeSocketWorker;

// One WebSocket to the companion app. Its messages are read and decoded on a thread of its own
// and arrive as frames in arrival order, so the main thread never reads or parses a big reply.
// After the connection ends, one receiveFailed follows the last frame.
class BridgeSocket : public QObject
{
    Q_OBJECT

public:
    // Incoming messages up to this size are accepted; a larger one ends the connection.
    static constexpr qint64 maximumMessageSize = 33'554'432;

    explicit BridgeSocket(QObject *parent = nullptr);
    ~BridgeSocket() override;

    // Opens the WebSocket and waits for its handshake, at most the deadline. The address is
    // never logged and never part of an error text (it carries the connection code).
    QCoro::Task<tl::expected<void, BridgeError>> open(QUrl url, std::chrono::milliseconds deadline);
    // False when the socket is not open.
    bool sendText(const QString &text);
    void close(QWebSocketProtocol::CloseCode code);

signals:
    void frameReceived(const BridgeFrame &frame);
    void receiveFailed(const QString &description);
    // Once per open(): the handshake succeeded, the socket ended, or the deadline passed.
    void openSettled();

private:
    void settleOpen();
    void onConnected();
    void onFailed(QAbstractSocket::SocketError error, const QString &errorString);
    void onDisconnected(int closeCode);
    bool handshakeRefused() const;
    QString withoutSecret(QString text) const;
    QString failureDescription() const;

    QThread m_thread;
    BridgeSocketWorker *m_worker;  // lives on m_thread
    QTimer m_openDeadline;
    bool m_openWaiting = false;
    QString m_secret;  // kept out of every error text
    bool m_connected = false;
    bool m_opened = false;
    bool m_ended = false;
    bool m_failureReported = false;
    std::optional<QAbstractSocket::SocketError> m_error;
    QString m_errorString;
    int m_closeCode = QWebSocketProtocol::CloseCodeNormal;
};
