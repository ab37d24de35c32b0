#include "bridge/WatchHandle.h"

#include "platform/NextEmission.h"

void WatchHandle::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    // Queued: the loop resumes from the event loop, not inside the caller (a destructor, say).
    QMetaObject::invokeMethod(this, &WatchHandle::woke, Qt::QueuedConnection);
}

QCoro::Task<> WatchHandle::sleep(WaitClock &clock, std::chrono::milliseconds duration)
{
    if (m_cancelled)
        co_return;
    const quint64 wait = ++m_wait;
    // An earlier, cut-short wait's timer may still fire: only this wait's ends it.
    clock.after(duration, this, [this, wait] {
        if (wait == m_wait)
            emit woke();
    });
    co_await nextEmission(this, &WatchHandle::woke);
}
