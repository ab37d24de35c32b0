/*
 * Times the noise suppressor on one frame of random samples, fed again in each iteration to a
 * single suppressor, with flush-to-zero off and then on.
 */
#include "media/DenormalMode.h"
#include "media/RnnoiseSuppressor.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

// flushToZero:1 as on the audio worker, :0 with denormals computed in full.
static void BM_RnnoiseFrame(benchmark::State &state)
{
    DenormalMode::setFlushToZero(state.range(0) != 0);
    RnnoiseSuppressor suppressor;
    // The fixed seed gives both runs the same input.
    std::mt19937 generator(3);
    std::uniform_real_distribution<float> noise(-3000.0f, 3000.0f);
    std::array<float, NoiseSuppressor::frameSize> in{};
    std::array<float, NoiseSuppressor::frameSize> out{};
    for (float &sample : in)
        sample = noise(generator);
    for (auto _ : state)
        benchmark::DoNotOptimize(suppressor.processFrame(out, in));
    // Switched off again so the mode doesn't carry over into later benchmarks.
    DenormalMode::setFlushToZero(false);
}
BENCHMARK(BM_RnnoiseFrame)->ArgName("flushToZero")->Arg(0)->Arg(1);
