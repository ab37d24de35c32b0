#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Turns the tapped output's interleaved float blocks into mono at 48 kHz: channels are
// averaged, other rates are resampled linearly with the phase carried across blocks.
// Runs on the tap's thread; the returned samples stay valid until the next call.
class TapBlockConverter
{
public:
    static constexpr double outputRate = 48000.0;

    std::span<const float> convert(std::span<const float> interleaved, uint32_t channels, double rate);

private:
    void mixDown(std::span<const float> interleaved, uint32_t channels, size_t frames);
    void resample(double rate);

    double m_resamplePhase = 0.0;
    float m_lastSample = 0.0f;
    std::vector<float> m_mono;
    std::vector<float> m_resampled;
};
