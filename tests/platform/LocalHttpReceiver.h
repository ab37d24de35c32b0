#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>

// A small HTTP endpoint on 127.0.0.1 that records each request and answers with a fixed status.
class LocalHttpReceiver : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit LocalHttpReceiver(int status = 200);

    quint16 port() const { return m_server.serverPort(); }
    void setStatus(int status) { m_status = status; }
    const QList<Request> &requests() const { return m_requests; }

signals:
    void received();

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    int m_status;
    QList<Request> m_requests;
};
