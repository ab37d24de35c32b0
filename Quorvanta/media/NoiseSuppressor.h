#pragma once

#include <span>

// A speech denoiser working on frames of frameSize mono samples at 48 kHz, on the
// +/-32768 scale. The voice filter takes it as a dependency so tests can script it.
class NoiseSuppressor
{
public:
    static constexpr int frameSize = 480;

    virtual ~NoiseSuppressor() = default;

    // Writes the denoised frame to out and returns the voice probability (0...1).
    virtual float processFrame(std::span<float, frameSize> out,
                               std::span<const float, frameSize> in) = 0;
};
