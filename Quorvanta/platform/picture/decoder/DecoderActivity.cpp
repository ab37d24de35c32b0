/*
 * Keeps the decoder's busy count and end flags under one mutex; lanes update them, and
 * waitUntilIdleOrEnded re-reads them whenever it is notified or times out.
 */
#include "DecoderActivity.h"

bool DecoderActivity::take()
{
    const std::lock_guard lock(m_mutex);
    if (m_leaving)
        return false;
    ++m_busy;
    return true;
}

void DecoderActivity::done(bool retire)
{
    {
        const std::lock_guard lock(m_mutex);
        --m_busy;
        m_retired = m_retired || retire;
        m_lastDone = std::chrono::steady_clock::now();
    }
    m_changed.notify_all();
}

void DecoderActivity::laneEnded()
{
    {
        const std::lock_guard lock(m_mutex);
        m_laneEnded = true;
    }
    m_changed.notify_all();
}

void DecoderActivity::waitUntilIdleOrEnded(std::chrono::milliseconds idleTime)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Recomputed on each pass, as done() moves m_lastDone.
        const auto idleUntil = m_lastDone + idleTime;
        if (m_laneEnded || (m_busy == 0 && (m_retired || std::chrono::steady_clock::now() >= idleUntil)))
            break;
        if (m_busy > 0)
            m_changed.wait(lock);
        else
            m_changed.wait_until(lock, idleUntil);
    }
    // Set under the lock that take() needs, so a lane is either already counted in m_busy or
    // refused.
    m_leaving = true;
}
