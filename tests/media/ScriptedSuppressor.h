/*
 * A denoiser for tests whose results are set and whose calls are counted from outside.
 */
#pragma once

#include "media/NoiseSuppressor.h"

#include <algorithm>

// Passes frames through unchanged and reports a scripted voice probability.
class ScriptedSuppressor final : public NoiseSuppressor
{
public:
    ScriptedSuppressor(int &calls, const float &probability)
        : m_calls(calls)
        , m_probability(probability)
    {
    }

    float processFrame(std::span<float, frameSize> out, std::span<const float, frameSize> in) override
    {
        ++m_calls;
        std::copy(in.begin(), in.end(), out.begin());
        return m_probability;
    }

private:
    // Both are references to the test's own variables, which must outlive this object; the
    // probability is read afresh on each call.
    int &m_calls;
    const float &m_probability;
};
