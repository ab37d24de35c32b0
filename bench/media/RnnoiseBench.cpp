#include "media/RnnoiseSuppressor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

static void BM_RnnoiseFrame(benchmark::State &state)
{
    RnnoiseSuppressor suppressor;
    std::mt19937 generator(3);
    std::uniform_real_distribution<float> noise(-3000.0f, 3000.0f);
    std::array<float, NoiseSuppressor::frameSize> in{};
    std::array<float, NoiseSuppressor::frameSize> out{};
    for (float &sample : in)
        sample = noise(generator);
    for (auto _ : state)
        benchmark::DoNotOptimize(suppressor.processFrame(out, in));
}
BENCHMARK(BM_RnnoiseFrame);
