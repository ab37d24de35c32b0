/*
 * Supplies the float loops of an adaptive filter in a form the compiler can vectorise. The
 * reductions keep 16 partial results, fold them after the main loop and finish the leftover
 * elements one by one. No state is kept between calls, and buffer lengths are the caller's duty.
 */
#include "media/VectorMath.h"

#include <algorithm>
#include <cmath>

// Callers use one name and get the clone that suits the processor; results can differ in the last
// bits, as the v3 clone may fuse multiply and add.
#define QUORVANTA_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))

namespace VectorMath {

namespace {
// Independent partial sums per lane let the compiler vectorise without reordering
// any single sum; the lanes are added at the end.
constexpr std::size_t lanes = 16;

float sumLanes(const float (&partial)[lanes])
{
    float sum = 0.0f;
    for (float value : partial)
        sum += value;
    return sum;
}
} // namespace

QUORVANTA_VECTOR_CLONES
float dot(const float *a, const float *b, std::size_t count)
{
    float partial[lanes] = {};
    std::size_t i = 0;
    // With 35 elements, two rounds cover 32 and the tail loop adds the last 3.
    for (; i + lanes <= count; i += lanes)
        for (std::size_t lane = 0; lane < lanes; ++lane)
            partial[lane] += a[i + lane] * b[i + lane];
    float sum = sumLanes(partial);
    for (; i < count; ++i)
        sum += a[i] * b[i];
    return sum;
}

// The weights are written while both windows are read, so under __restrict they must not overlap
// either window.
QUORVANTA_VECTOR_CLONES
WindowStats adaptAndMeasure(float *__restrict weights, const float *__restrict previousWindow, float factor,
                            const float *__restrict window, std::size_t count)
{
    float prediction[lanes] = {};
    float energy[lanes] = {};
    float peak[lanes] = {};
    std::size_t i = 0;
    for (; i + lanes <= count; i += lanes)
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            const float weight = weights[i + lane] + previousWindow[i + lane] * factor;
            const float x = window[i + lane];
            weights[i + lane] = weight;
            prediction[lane] += weight * x;
            energy[lane] += x * x;
            peak[lane] = std::max(peak[lane], std::fabs(x));
        }
    // Partial sums add up across lanes, but a peak needs the maximum, so it starts at zero and is
    // folded separately.
    WindowStats stats{sumLanes(prediction), sumLanes(energy), 0.0f};
    for (float value : peak)
        stats.peak = std::max(stats.peak, value);
    for (; i < count; ++i) {
        weights[i] += previousWindow[i] * factor;
        stats.prediction += weights[i] * window[i];
        stats.energy += window[i] * window[i];
        stats.peak = std::max(stats.peak, std::fabs(window[i]));
    }
    return stats;
}

QUORVANTA_VECTOR_CLONES
void addScaled(float *target, const float *source, float factor, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        target[i] += source[i] * factor;
}

QUORVANTA_VECTOR_CLONES
void scale(float *target, float factor, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        target[i] *= factor;
}

} // namespace VectorMath
