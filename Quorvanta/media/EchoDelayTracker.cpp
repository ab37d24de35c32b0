/*
 * A small state machine in which -1 stands for no delay.
 */
#include "media/EchoDelayTracker.h"

#include <cstdlib>

EchoDelayTracker::EchoDelayTracker(int64_t kept)
    : m_delay(kept >= 1 ? kept : -1)
{
}

bool EchoDelayTracker::agrees(int64_t a, int64_t b)
{
    return std::llabs(a - b) <= agreement;
}

bool EchoDelayTracker::offer(int64_t estimate)
{
    if (m_delay < 0) {
        m_delay = estimate;
        return true;
    }
    if (agrees(estimate, m_delay)) {
        // The candidate stays, but with no hits it needs two matching estimates again.
        m_candHits = 0;
        return false;
    }
    if (m_candDelay < 0 || !agrees(estimate, m_candDelay)) {
        m_candDelay = estimate;
        m_candHits = 1;
        return false;
    }
    // With 5000 in use, estimates of 6000 and then 6100 switch to 6000, the first of the pair.
    if (++m_candHits < 2)
        return false;
    m_delay = m_candDelay;
    m_candDelay = -1;
    m_candHits = 0;
    return true;
}
