/*
 * Runs each sample through the notches in series. Ages are differences of frame counts, so
 * addNotch() and expire() must be given the same counter.
 */
#include "media/NotchBank.h"

#include <algorithm>
#include <cmath>

void NotchBank::addNotch(float freq, int64_t frameCount)
{
    for (Notch &notch : m_notches) {
        float distance = std::fabs(notch.freq - freq);
        // Makes the distance relative: a notch at 1000 Hz covers requests between 940 and 1060 Hz.
        if (notch.freq > 1.0f)
            distance /= notch.freq;
        if (distance < 0.06f) {
            notch.lastSeen = frameCount;
            return;
        }
    }
    const Notch made{freq, Biquad::notch(freq), frameCount};
    if (static_cast<int>(m_notches.size()) < capacity) {
        m_notches.push_back(made);
        return;
    }
    auto oldest = std::min_element(m_notches.begin(), m_notches.end(),
                                   [](const Notch &a, const Notch &b) { return a.lastSeen < b.lastSeen; });
    *oldest = made;
}

void NotchBank::expire(int64_t frameCount)
{
    // At the voice filter's hop of 512 samples, 750 analyses last 8 seconds.
    std::erase_if(m_notches, [&](const Notch &notch) { return frameCount - notch.lastSeen > lifetime; });
}

float NotchBank::process(float x)
{
    for (Notch &notch : m_notches)
        x = notch.bq.step(x);
    return x;
}
