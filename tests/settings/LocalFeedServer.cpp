/*
 * Serves one fixed JSON body over TLS on the local machine and counts the requests it answered.
 * Each connection gets its own socket, which replies once and closes. A client accepts the
 * certificate only after trustTestCertificate has changed the default configuration.
 */
#include "LocalFeedServer.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

// A file that cannot be opened gives an empty array, not an error.
QByteArray fixture(const QString &name)
{
    QFile file(TestEnvironment::sourceDir() + QStringLiteral("/tests/settings/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

LocalFeedServer::LocalFeedServer()
    : m_certificate(fixture(QStringLiteral("feed-server.crt")))
    , m_key(fixture(QStringLiteral("feed-server.key")), QSsl::Ec)
{
    // Without a port given, the system picks a free one.
    listen(QHostAddress::LocalHost);
}

void LocalFeedServer::trustTestCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(fixture(QStringLiteral("feed-server.crt"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LocalFeedServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
        if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        // Stops a later readyRead from sending a second answer.
        socket->setProperty("answered", true);
        ++m_requests;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // Certificate and key must be set before the handshake starts.
    socket->startServerEncryption();
}
