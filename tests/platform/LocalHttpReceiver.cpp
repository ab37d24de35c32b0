/*
 * Collects the bytes of each connection until a whole HTTP request is there, then records it,
 * answers it or parks its socket while held, and emits received(). release() ends the holding and
 * answers the parked sockets. All of this happens in slots, so the test has to keep an event loop
 * running.
 */
#include "LocalHttpReceiver.h"

#include <utility>

LocalHttpReceiver::LocalHttpReceiver(int status)
    : m_status(status)
{
    // No port is given, so the system picks a free one, which port() reports.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // A request may come in several pieces; the lambda's copy of the pointer keeps the
            // buffer alive between them.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                Request request;
                const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
                const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
                request.method = requestLine.value(0);
                request.path = requestLine.value(1);
                for (const QByteArray &line : lines.mid(1)) {
                    const qsizetype colon = line.indexOf(':');
                    request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
                }
                const qsizetype length = request.headers.value("content-length").toLongLong();
                // The 4 is the blank line's "\r\n\r\n". Without a Content-Length header the length
                // is 0, and the request is complete at that line.
                if (buffer->size() < headerEnd + 4 + length)
                    return;
                request.body = buffer->mid(headerEnd + 4, length);
                m_requests.append(request);
                if (m_holding)
                    m_unanswered.append(socket);
                else
                    answer(socket);
                emit received();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LocalHttpReceiver::release()
{
    m_holding = false;
    // A client that left meanwhile had its socket deleted, which turns its QPointer null.
    for (const QPointer<QTcpSocket> &socket : std::exchange(m_unanswered, {}))
        if (socket)
            answer(socket);
}

void LocalHttpReceiver::answer(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\nContent-Length: 2\r\n"
                  "Connection: close\r\n\r\n{}");
    socket->disconnectFromHost();
}
