/*
 * Adapts the scheduled-message store to the queue interface: loading and starting are forwarded,
 * and the sender that links the store to the bridge is owned here.
 */
#pragma once

#include "app/BridgeScheduleSender.h"
#include "app/ScheduleQueue.h"
#include "messages/ScheduleStore.h"

#include <memory>

// The scheduled-message store as the launch sequence starts it.
class ScheduleStoreQueue : public ScheduleQueue
{
public:
    explicit ScheduleStoreQueue(ScheduleFile file);

    ScheduleStore &store() { return m_store; }

    void load() override { m_store.load(); }
    void setBridge(PhoneBridge *bridge) override;
    void start() override { m_store.start(); }

private:
    ScheduleStore m_store;
    // Null until a bridge is set; the store is given only the raw pointer.
    std::unique_ptr<BridgeScheduleSender> m_sender;
};
