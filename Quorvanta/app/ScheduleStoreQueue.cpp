/*
 * Binds the store to a bridge through a sender object that this class creates and owns.
 */
#include "app/ScheduleStoreQueue.h"

ScheduleStoreQueue::ScheduleStoreQueue(ScheduleFile file)
    : m_store(std::move(file))
{
}

void ScheduleStoreQueue::setBridge(PhoneBridge *bridge)
{
    // The store lets go of the old sender before the next line destroys it.
    m_store.setSender(nullptr);
    m_sender = bridge ? std::make_unique<BridgeScheduleSender>(*bridge) : nullptr;
    m_store.setSender(m_sender.get());
}
