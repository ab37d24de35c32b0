#pragma once

#include "bridge/WaitClock.h"

#include <QPointer>

#include <algorithm>
#include <vector>

// A clock that moves only when the test says so: advance() runs, in time order, every wait that
// falls due, including waits that the ones it runs start.
class ManualWaitClock : public WaitClock
{
public:
    void after(std::chrono::milliseconds duration, QObject *context, std::function<void()> done) override
    {
        m_pending.push_back({m_now + duration, duration, m_sequence++, context, std::move(done)});
    }

    // How many waits of this length are pending: a loop that awaits a reply first is asleep
    // only once its wait is here.
    qsizetype waitsOf(std::chrono::milliseconds duration) const
    {
        return std::count_if(m_pending.begin(), m_pending.end(),
                             [&](const Wait &wait) { return wait.length == duration && wait.context; });
    }

    void advance(std::chrono::milliseconds duration)
    {
        const auto target = m_now + duration;
        while (true) {
            const auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Wait &a, const Wait &b) {
                return std::tie(a.due, a.sequence) < std::tie(b.due, b.sequence);
            });
            if (next == m_pending.end() || next->due > target)
                break;
            Wait wait = std::move(*next);
            m_pending.erase(next);
            m_now = wait.due;
            if (wait.context)
                wait.done();
        }
        m_now = target;
    }

private:
    struct Wait
    {
        std::chrono::milliseconds due;
        std::chrono::milliseconds length;
        quint64 sequence;
        QPointer<QObject> context;
        std::function<void()> done;
    };

    std::chrono::milliseconds m_now{0};
    quint64 m_sequence = 0;
    std::vector<Wait> m_pending;
};
