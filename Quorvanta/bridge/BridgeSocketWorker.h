#pragma once

#include "bridge/BridgeFrame.h"

#include <QAbstractSocket>
#include <QObject>
#include <QUrl>
#include <QWebSocketProtocol>

#include <memory>

class QWebSocket;

// The WebSocket of one BridgeSocket, living on that socket's own thread: messages are read from
// the network and decoded into frames there, so a reply of megabytes never holds the main thread.
// It is reached only through queued calls, and reports through queued signals, in order.
class BridgeSocketWorker : public QObject
{
    Q_OBJECT

public:
    explicit BridgeSocketWorker(qint64 maximumMessageSize);
    ~BridgeSocketWorker() override;

    void open(const QUrl &url);
    void sendText(const QString &text);
    void close(QWebSocketProtocol::CloseCode code);
    void abort();

signals:
    void connected();
    // errorString is Qt's own wording and may carry the address.
    void failed(QAbstractSocket::SocketError error, const QString &errorString);
    void disconnected(int closeCode);
    void frameReceived(const BridgeFrame &frame);

private:
    void onTextMessage(const QString &text);

    const qint64 m_maximumMessageSize;
    // Made on the worker thread by open(), so the socket and its network parts belong to it.
    std::unique_ptr<QWebSocket> m_socket;
};
