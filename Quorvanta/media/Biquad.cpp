/*
 * Computes high-pass and notch coefficients, dividing them by a0 beforehand so that Biquad::step()
 * needs no division; the returned filter starts with zero state.
 */
#include "media/Biquad.h"

#include <cmath>

namespace {
constexpr float twoPi = 6.2831855f;
}

Biquad Biquad::highPass(float f0, float q, float fs)
{
    const float w0 = twoPi * f0 / fs;
    const float c = std::cos(w0);
    const float s = std::sin(w0);
    const float alpha = s / (2.0f * q);
    const float a0 = 1.0f + alpha;
    Biquad filter;
    filter.b0 = ((1.0f + c) / 2.0f) / a0;
    filter.b1 = -(1.0f + c) / a0;
    filter.b2 = filter.b0;
    filter.a1 = -2.0f * c / a0;
    filter.a2 = (1.0f - alpha) / a0;
    return filter;
}

Biquad Biquad::notch(float f)
{
    const float w0 = twoPi * f / 48000.0f;
    const float s = std::sin(w0);
    const float c = std::cos(w0);
    // The divisor 24 is 2 * Q for the fixed Q of 12.
    const float alpha = s / 24.0f;
    const float a0 = 1.0f + alpha;
    Biquad filter;
    filter.b0 = 1.0f / a0;
    filter.b2 = filter.b0;
    filter.b1 = -2.0f * c / a0;
    // In a notch the b1 and a1 terms are equal, so one value serves both.
    filter.a1 = filter.b1;
    filter.a2 = (1.0f - alpha) / a0;
    return filter;
}
