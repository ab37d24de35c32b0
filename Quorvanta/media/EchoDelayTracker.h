#pragma once

#include <cstdint>

// Decides which echo delay the canceller works with: the first estimate is taken at
// once, a different one only after two estimates agree with each other.
class EchoDelayTracker
{
public:
    static constexpr int64_t agreement = 128;

    // A kept delay of 1 or more arms the canceller from the start.
    explicit EchoDelayTracker(int64_t kept);

    int64_t delay() const { return m_delay; }
    int64_t candidateDelay() const { return m_candDelay; }

    // Takes one estimate; true when the delay changed and the filter must start over.
    bool offer(int64_t estimate);

private:
    static bool agrees(int64_t a, int64_t b);

    int64_t m_delay;
    int64_t m_candDelay = -1;
    int64_t m_candHits = 0;
};
