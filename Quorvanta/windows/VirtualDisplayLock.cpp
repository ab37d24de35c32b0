#include "windows/VirtualDisplayLock.h"

#include "platform/NextEmission.h"

VirtualDisplayLock &VirtualDisplayLock::shared()
{
    static VirtualDisplayLock lock;
    return lock;
}

QCoro::Task<> VirtualDisplayLock::acquire(QString serial)
{
    while (m_held.contains(serial))
        co_await nextEmission(this, &VirtualDisplayLock::released);
    m_held.insert(serial);
}

void VirtualDisplayLock::release(const QString &serial)
{
    if (m_held.remove(serial))
        emit released(serial);
}
