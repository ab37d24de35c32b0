/*
 * Slides the microphone window over the reference history, divides each product by the energy of
 * both sides, and returns the chosen lag as an index into that history. The working buffers and
 * the correlators are members, so later calls reuse them.
 */
#include "media/EchoDelaySearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

std::optional<int64_t> EchoDelaySearch::firstStrongLag(std::span<const float> micWindow, float micEnergy,
                                                       std::span<const float> refWindow)
{
    const auto k = static_cast<int64_t>(refWindow.size());
    if (k <= windowLength)
        return std::nullopt;
    // Each lag's reference energy from running sums, kept in double so the differences
    // of large sums stay exact enough.
    m_refEnergyPrefix.resize(k + 1);
    m_refEnergyPrefix[0] = 0.0;
    for (int64_t j = 0; j < k; ++j)
        m_refEnergyPrefix[j + 1] = m_refEnergyPrefix[j] + double(refWindow[j]) * refWindow[j];
    // With k = 3000 this gives 952 lags, 0 to 951; the size check above keeps it at least 1.
    const int64_t lags = k - windowLength;
    m_correlation.resize(lags);
    correlatorFor(k).correlate(refWindow, micWindow, m_correlation);
    float best = 0.0f;
    for (int64_t j = 0; j < lags; ++j) {
        const double b = m_refEnergyPrefix[j + windowLength] - m_refEnergyPrefix[j];
        // Near-silent reference scores 0, which avoids dividing by almost nothing.
        m_correlation[j] = b > 0.0001 ? static_cast<float>(m_correlation[j] / std::sqrt(b * micEnergy)) : 0.0f;
        best = std::max(best, m_correlation[j]);
    }
    if (best <= 0.3f)
        return std::nullopt;
    // With a best of 0.5, the first lag at 0.4 or more wins even if a later one is stronger. The
    // best lag itself qualifies, so the search always finds one.
    const auto first = std::find_if(m_correlation.begin(), m_correlation.end(),
                                    [&](float value) { return value >= 0.8f * best; });
    return first - m_correlation.begin();
}

CrossCorrelator &EchoDelaySearch::correlatorFor(int64_t length)
{
    // A length of 3000 rounds up to 4096, so nearby lengths share one correlator.
    const auto size = static_cast<int64_t>(std::bit_ceil(static_cast<uint64_t>(length)));
    std::unique_ptr<CrossCorrelator> &correlator = m_correlators[size];
    if (!correlator)
        correlator = std::make_unique<CrossCorrelator>(static_cast<int>(size));
    return *correlator;
}
