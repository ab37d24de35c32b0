/*
 * Averages a block to mono, then returns it as it is at 48 kHz or interpolates it to that rate.
 * convert() drives both steps. The phase and the last sample carry over, so one instance must get
 * the blocks of a single stream in order.
 */
#include "media/TapBlockConverter.h"

#include <algorithm>
#include <cmath>

std::span<const float> TapBlockConverter::convert(std::span<const float> interleaved, uint32_t channels,
                                                  double rate)
{
    const size_t c = std::max<uint32_t>(channels, 1);
    if (interleaved.empty() || c > interleaved.size())
        return {};
    // A trailing partial frame is dropped: 7 floats in 2 channels make 3 frames.
    const size_t frames = interleaved.size() / c;
    mixDown(interleaved, channels, frames);
    // A zero rate would give a zero step that never moves p forward, so such a block passes
    // unresampled.
    if (rate == outputRate || rate <= 0.0) {
        m_lastSample = m_mono[frames - 1];
        return m_mono;
    }
    resample(rate);
    return m_resampled;
}

void TapBlockConverter::mixDown(std::span<const float> interleaved, uint32_t channels, size_t frames)
{
    m_mono.resize(frames);
    if (channels < 2) {
        std::copy_n(interleaved.begin(), frames, m_mono.begin());
        return;
    }
    const float scale = 1.0f / channels;
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (uint32_t ch = 0; ch < channels; ++ch)
            sum += interleaved[f * channels + ch];
        m_mono[f] = scale * sum;
    }
}

// Output position p lies between input samples p - 1 and p; the previous block's last
// sample stands in at -1, so the output runs one input sample behind and stays smooth.
void TapBlockConverter::resample(double rate)
{
    const double step = rate / outputRate;
    const auto frames = static_cast<double>(m_mono.size());
    m_resampled.clear();
    m_resampled.reserve(static_cast<size_t>(frames / step) + 2);
    double p = m_resamplePhase;
    while (p < frames) {
        const auto i = static_cast<size_t>(p);
        const float a = i == 0 ? m_lastSample : m_mono[i - 1];
        const float b = m_mono[std::min(i, m_mono.size() - 1)];
        m_resampled.push_back(a + (b - a) * static_cast<float>(p - std::floor(p)));
        p += step;
    }
    // At 96 kHz the step is 2: five frames are read at 0, 2 and 4, p ends at 6 and the next block
    // starts at 1.
    m_resamplePhase = p - frames;
    m_lastSample = m_mono.back();
}
