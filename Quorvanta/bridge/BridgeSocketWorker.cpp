/*
 * Owns the QWebSocket and passes its events on as the worker's own signals. A call to open creates
 * and wires the socket before connecting; until then, sending, closing and aborting do nothing.
 * Incoming text is decoded here, and only the resulting frames are passed on.
 */
#include "bridge/BridgeSocketWorker.h"

#include <QWebSocket>

BridgeSocketWorker::BridgeSocketWorker(qint64 maximumMessageSize)
    : m_maximumMessageSize(maximumMessageSize)
{
}

BridgeSocketWorker::~BridgeSocketWorker()
{
    if (!m_socket)
        return;
    // Disconnected first, so that the abort cannot call back into a worker being destroyed.
    m_socket->disconnect(this);
    m_socket->abort();
}

void BridgeSocketWorker::open(const QUrl &url)
{
    m_socket = std::make_unique<QWebSocket>();
    m_socket->setMaxAllowedIncomingMessageSize(m_maximumMessageSize);
    // Both limits are set because a message may arrive in one frame or be split over several.
    m_socket->setMaxAllowedIncomingFrameSize(m_maximumMessageSize);
    // Data messages carry nothing of the protocol.
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &BridgeSocketWorker::onTextMessage);
    connect(m_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError error) { emit failed(error, m_socket->errorString()); });
    connect(m_socket.get(), &QWebSocket::connected, this, &BridgeSocketWorker::connected);
    connect(m_socket.get(), &QWebSocket::disconnected, this, [this] { emit disconnected(int(m_socket->closeCode())); });
    m_socket->open(url);
}

void BridgeSocketWorker::sendText(const QString &text)
{
    if (m_socket)
        m_socket->sendTextMessage(text);
}

void BridgeSocketWorker::close(QWebSocketProtocol::CloseCode code)
{
    if (m_socket)
        m_socket->close(code);
}

void BridgeSocketWorker::abort()
{
    if (m_socket)
        m_socket->abort();
}

void BridgeSocketWorker::onTextMessage(const QString &text)
{
    // Text that does not decode to a frame is dropped without ending the connection.
    if (auto frame = BridgeFrame::decode(text.toUtf8()))
        emit frameReceived(*frame);
}
