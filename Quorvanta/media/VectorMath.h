#pragma once

#include <cstddef>

// Float vector routines for the audio hot paths. Each is built for AVX2/FMA and for the
// baseline, and the best one is picked when the program starts.
namespace VectorMath {

float dot(const float *a, const float *b, std::size_t count);

// One pass over a filter window: the prediction, the window's energy and its peak.
struct WindowStats {
    float prediction = 0.0f;
    float energy = 0.0f;
    float peak = 0.0f;
};

// weights[i] += previousWindow[i] * factor, then the window's stats against the updated
// weights, in one pass over the weights.
WindowStats adaptAndMeasure(float *weights, const float *previousWindow, float factor, const float *window,
                            std::size_t count);

// target[i] += source[i] * factor
void addScaled(float *target, const float *source, float factor, std::size_t count);

// target[i] *= factor
void scale(float *target, float factor, std::size_t count);

} // namespace VectorMath
