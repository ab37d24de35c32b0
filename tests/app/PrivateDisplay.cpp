/*
 * Runs an X server as a child process for the lifetime of the object: the constructor blocks until
 * the server reports its display number or gives up, and the destructor blocks until the process
 * has ended.
 */
#include "PrivateDisplay.h"

PrivateDisplay::PrivateDisplay()
{
    // -noreset: the server would otherwise reset, refusing clients, whenever its last one leaves.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    if (!m_server.waitForStarted(10000))
        return;
    // Output can arrive in pieces, so keep reading until a whole line is there; a timeout or an
    // ended server also leaves the loop.
    while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
    }
    const QByteArray number = m_server.readLine().trimmed();
    if (!number.isEmpty())
        m_name = QStringLiteral(":") + QString::fromLatin1(number);
}

PrivateDisplay::~PrivateDisplay()
{
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished(5000);
}
