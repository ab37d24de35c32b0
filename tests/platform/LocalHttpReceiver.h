#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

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
    // While held, requests are recorded but their answers wait until release().
    void hold() { m_holding = true; }
    void release();
    const QList<Request> &requests() const { return m_requests; }

signals:
    void received();

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    int m_status;
    bool m_holding = false;
    QList<Request> m_requests;
    QList<QPointer<QTcpSocket>> m_unanswered;
};
