/*
 * Runs a two-value recurrence over the block and works out the power from the last two values
 * alone.
 */
#include "support/ToneDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double tonePower(std::span<const float> samples, double frequency)
{
    if (samples.empty())
        return 0.0;
    // At 12000 Hz the angle is a quarter turn, so the coefficient is about 0.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / 48000.0);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // Rounding can leave a power just below zero.
    return std::max(power, 0.0) / (double(samples.size()) * double(samples.size()));
}
