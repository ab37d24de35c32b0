#pragma once

#include "bridge/BridgeError.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <tl/expected.hpp>

#include <coroutine>
#include <memory>
#include <optional>

// The requests waiting for their reply, by id. Whoever removes an entry resumes its waiter,
// so each waiter is resumed exactly once. Main thread only.
class PendingRequests
{
public:
    using Result = tl::expected<QJsonObject, BridgeError>;

    class Awaiter
    {
    public:
        bool await_ready() const noexcept { return m_slot->result.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { m_slot->waiter = waiter; }
        Result await_resume() { return std::move(*m_slot->result); }

    private:
        friend class PendingRequests;
        struct Slot
        {
            std::optional<Result> result;
            std::coroutine_handle<> waiter;
        };
        explicit Awaiter(std::shared_ptr<Slot> slot) : m_slot(std::move(slot)) {}
        std::shared_ptr<Slot> m_slot;
    };

    PendingRequests() = default;
    PendingRequests(const PendingRequests &) = delete;
    PendingRequests &operator=(const PendingRequests &) = delete;
    // Waiters still suspended belong to an owner that is going away; they are never resumed.
    ~PendingRequests() = default;

    // Registers the id; co_await the result for the reply or failure.
    Awaiter add(const QString &id);
    bool contains(const QString &id) const { return m_slots.contains(id); }
    bool isEmpty() const { return m_slots.isEmpty(); }
    // Removes the id and resumes its waiter with the result; false when it was not waiting.
    bool resolve(const QString &id, Result result);
    // Resumes every waiter with the error and empties the table.
    void failAll(const BridgeError &error);

private:
    static void complete(const std::shared_ptr<Awaiter::Slot> &slot, Result result);

    QHash<QString, std::shared_ptr<Awaiter::Slot>> m_slots;
};
