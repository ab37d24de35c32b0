#pragma once

#include <random>
#include <vector>

// Reproducible white noise, uniform in +/-amplitude, for audio tests and benchmarks.
inline std::vector<float> whiteNoise(size_t count, float amplitude, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> distribution(-amplitude, amplitude);
    std::vector<float> samples(count);
    for (float &sample : samples)
        sample = distribution(generator);
    return samples;
}
