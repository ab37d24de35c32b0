/*
 * A release of any phone wakes every waiter; each checks its own serial again, and the first to
 * resume takes it.
 */
#include "platform/PhoneLock.h"

#include "platform/NextEmission.h"

QCoro::Task<> PhoneLock::acquire(QString serial)
{
    while (m_held.contains(serial))
        co_await nextEmission(this, &PhoneLock::released);
    m_held.insert(serial);
}

void PhoneLock::release(const QString &serial)
{
    if (m_held.remove(serial))
        Q_EMIT released(serial);
}
