#include "bridge/WatchHandle.h"

#include <qcoro/qcorosignal.h>

void WatchHandle::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    // Queued: the loop resumes from the event loop, not inside the caller (a destructor, say).
    QMetaObject::invokeMethod(this, [this] { emit woke(m_wait); }, Qt::QueuedConnection);
}

QCoro::Task<> WatchHandle::sleep(WaitClock &clock, std::chrono::milliseconds duration)
{
    if (m_cancelled)
        co_return;
    const quint64 wait = ++m_wait;
    clock.after(duration, this, [this, wait] { emit woke(wait); });
    // An earlier, cut-short wait's timer may still fire: only this wait's ends it.
    while (!m_cancelled && co_await qCoro(this, &WatchHandle::woke) != wait) {
    }
}
