/*
 * Stores the first outcome in m_result and ignores later ones, so a connection or failure that
 * comes before wait() is returned without suspending.
 */
#include "scrcpy/ConnectionWait.h"

#include <QTimer>
#include <qcoro/qcorosignal.h>

ConnectionWait::ConnectionWait(QObject *parent) : QObject(parent) {}

QCoro::Task<ConnectionWait::Result> ConnectionWait::wait(std::chrono::milliseconds timeout, ScrcpyError timeoutError)
{
    if (!m_result) {
        // The timer is not cancelled on success; firing late, it finds m_result set.
        QTimer::singleShot(timeout, this, [this, timeoutError] { fail(timeoutError); });
        co_await qCoro(this, &ConnectionWait::settled);
    }
    co_return *m_result;
}

void ConnectionWait::resolve(QTcpSocket *socket)
{
    if (m_result)
        return;
    m_result = QPointer<QTcpSocket>(socket);
    Q_EMIT settled();
}

void ConnectionWait::fail(const ScrcpyError &error)
{
    if (m_result)
        return;
    m_result = tl::make_unexpected(error);
    Q_EMIT settled();
}
