#include "scrcpy/ServerLaunchLock.h"

#include "platform/NextEmission.h"

ServerLaunchLock &ServerLaunchLock::shared()
{
    static ServerLaunchLock lock;
    return lock;
}

QCoro::Task<> ServerLaunchLock::acquire(QString serial)
{
    while (m_held.contains(serial))
        co_await nextEmission(this, &ServerLaunchLock::released);
    m_held.insert(serial);
}

void ServerLaunchLock::release(const QString &serial)
{
    if (m_held.remove(serial))
        Q_EMIT released(serial);
}
