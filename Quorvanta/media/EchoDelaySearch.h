#pragma once

#include "media/CrossCorrelator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The heavy half of the echo canceller: normalised cross-correlation of a decimated
// microphone window against every position of the decimated reference. The products
// come from FFTs (one transform size per history length, planned on first use).
class EchoDelaySearch
{
public:
    static constexpr int64_t windowLength = 2048;

    // The first lag, oldest reference position first, whose correlation reaches 0.8 of
    // the best one, provided the best exceeds 0.3. Needs more than windowLength
    // reference samples.
    std::optional<int64_t> firstStrongLag(std::span<const float> micWindow, float micEnergy,
                                          std::span<const float> refWindow);

private:
    CrossCorrelator &correlatorFor(int64_t length);

    std::map<int64_t, std::unique_ptr<CrossCorrelator>> m_correlators;
    std::vector<double> m_refEnergyPrefix;
    std::vector<float> m_correlation;
};
