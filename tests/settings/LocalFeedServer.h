#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

// An HTTPS server on 127.0.0.1 that answers every request with one body, using the test
// certificate in fixtures/ (which the test adds to the trusted authorities).
class LocalFeedServer : public QTcpServer
{
    Q_OBJECT

public:
    LocalFeedServer();

    // Makes the test certificate trusted by this process's default TLS configuration.
    static void trustTestCertificate();

    void setBody(const QByteArray &body) { m_body = body; }
    int requestCount() const { return m_requests; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QByteArray m_body;
    int m_requests = 0;
};
