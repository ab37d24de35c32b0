#pragma once

#include "bridge/BridgeError.h"
#include "bridge/BridgeFrame.h"

#include <QObject>
#include <QQueue>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

#include <chrono>

// One WebSocket to the companion app. Text messages become frames in arrival order; large
// ones are parsed on a worker thread so the main thread never parses a big reply. After the
// connection ends, one receiveFailed follows the last frame.
class BridgeSocket : public QObject
{
    Q_OBJECT

public:
    // Incoming messages up to this size are accepted; a larger one ends the connection.
    static constexpr qint64 maximumMessageSize = 33'554'432;
    // Messages from this size on are parsed off the main thread.
    static constexpr qsizetype workerParseThreshold = 1'000'000;

    explicit BridgeSocket(QObject *parent = nullptr);
    ~BridgeSocket() override;

    // Opens the WebSocket and waits for its handshake, at most the deadline. The address is
    // never logged and never part of an error text (it carries the connection code).
    QCoro::Task<tl::expected<void, BridgeError>> open(QUrl url, std::chrono::milliseconds deadline);
    // False when the text could not be handed to an open socket.
    bool sendText(const QString &text);
    void close(QWebSocketProtocol::CloseCode code);

signals:
    void frameReceived(const BridgeFrame &frame);
    void receiveFailed(const QString &description);
    // Once per open(): the handshake succeeded, the socket ended, or the deadline passed.
    void openSettled();

private:
    void settleOpen();
    void onTextMessage(const QString &text);
    QCoro::Task<> drainQueue();
    void onDisconnected();
    bool handshakeRefused() const;
    QString withoutSecret(QString text) const;
    QString failureDescription() const;
    void finishIfDrained();

    QWebSocket m_socket;
    QTimer m_openDeadline;
    bool m_openWaiting = false;
    QString m_secret;  // kept out of every error text
    QQueue<QString> m_queue;
    bool m_draining = false;
    bool m_opened = false;
    bool m_ended = false;
    bool m_failureReported = false;
    std::optional<QAbstractSocket::SocketError> m_error;
};
