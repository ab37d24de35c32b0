/*
 * Pairs each request id with a slot shared between the table and the awaiter, so the result
 * outlives the table entry.
 */
#include "bridge/PendingRequests.h"

PendingRequests::Awaiter PendingRequests::add(const QString &id)
{
    auto slot = std::make_shared<Awaiter::Slot>();
    m_slots.insert(id, slot);
    return Awaiter(slot);
}

bool PendingRequests::resolve(const QString &id, Result result)
{
    // An unknown id yields a null pointer.
    const auto slot = m_slots.take(id);
    if (!slot)
        return false;
    complete(slot, std::move(result));
    return true;
}

void PendingRequests::failAll(const BridgeError &error)
{
    // Taken first: a resumed waiter may add new requests.
    const auto waiting = std::exchange(m_slots, {});
    for (const auto &slot : waiting)
        complete(slot, tl::make_unexpected(error));
}

void PendingRequests::complete(const std::shared_ptr<Awaiter::Slot> &slot, Result result)
{
    // Stored before resuming, because the waiter reads it at once. Without a waiter yet,
    // await_ready() finds it later and skips suspending.
    slot->result = std::move(result);
    if (slot->waiter)
        std::exchange(slot->waiter, nullptr).resume();
}
