/*
 * Compares the correlator with the plain sum of products at each lag where the whole pattern lies
 * inside the signal.
 */
#include "media/CrossCorrelator.h"

#include "support/WhiteNoise.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CrossCorrelator, matchesTheDirectSumAtEveryLag)
{
    struct Case {
        int size;
        size_t signalLength;
        size_t patternLength;
    };
    for (const Case &c : {Case{4096, 3000, 256}, Case{4096, 4096, 2048}, Case{64, 40, 40}}) {
        const std::vector<float> signal = whiteNoise(c.signalLength, 1.0f, 1);
        const std::vector<float> pattern = whiteNoise(c.patternLength, 1.0f, 2);
        CrossCorrelator correlator(c.size);
        // Signal 3000 and pattern 256 leave 2745 lags. In the last case both are 40 long, leaving
        // just lag 0.
        std::vector<float> out(c.signalLength - c.patternLength + 1);
        correlator.correlate(signal, pattern, out);
        for (size_t j = 0; j < out.size(); ++j) {
            double direct = 0;
            for (size_t t = 0; t < pattern.size(); ++t)
                direct += double(signal[j + t]) * pattern[t];
            ASSERT_NEAR(out[j], direct, 1e-3) << c.size << " lag " << j;
        }
    }
}
