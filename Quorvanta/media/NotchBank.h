#pragma once

#include "media/Biquad.h"

#include <cstdint>
#include <vector>

// Up to eight notch filters against tonal noise, in the order they were made.
class NotchBank
{
public:
    struct Notch {
        float freq = 0.0f;
        Biquad bq;
        int64_t lastSeen = 0;
    };

    static constexpr int capacity = 8;
    static constexpr int64_t lifetime = 750;

    // Confirms a notch within 6 % of freq, or makes one (replacing the least
    // recently confirmed when all eight are taken).
    void addNotch(float freq, int64_t frameCount);
    // Drops the notches not confirmed for more than `lifetime` analysis frames.
    void expire(int64_t frameCount);
    float process(float x);

    const std::vector<Notch> &notches() const { return m_notches; }

private:
    std::vector<Notch> m_notches;
};
