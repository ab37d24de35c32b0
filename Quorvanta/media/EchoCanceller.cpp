/*
 * Removes the echo of a reference signal from microphone audio with an adaptive filter of `taps`
 * weights. appendReference() collects what was played; process() mixes each microphone frame to
 * mono, subtracts the predicted echo in cancel() and now and then lets estimateDelay() realign the
 * two streams. Both histories are addressed by absolute sample number, the base being the number
 * of the oldest sample kept.
 */
#include "media/EchoCanceller.h"

#include "media/PcmFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int64_t refLimit = 168000;
constexpr int64_t refKept = 144000;
constexpr int64_t micLimit = 120000;
constexpr int64_t micKept = 96000;
constexpr int64_t estimateInterval = 24000;
constexpr int64_t decimation = 4;
constexpr int64_t estimateSpan = EchoDelaySearch::windowLength * decimation;
constexpr int64_t windowLength = EchoDelaySearch::windowLength;
constexpr int64_t searchBack = 57600;
constexpr float stepSize = 0.2f;
constexpr float regularisation = 0.000001f;
constexpr float leak = 0.9995f;

// Moving the base by the dropped count keeps absolute positions valid. The gap between limit and
// kept size, 24000 samples for both histories, makes the costly erase at the front rare.
void dropOldest(std::vector<float> &history, int64_t &base, int64_t kept)
{
    const int64_t dropped = static_cast<int64_t>(history.size()) - kept;
    history.erase(history.begin(), history.begin() + dropped);
    base += dropped;
}
} // namespace

EchoCanceller::EchoCanceller(int64_t kept)
    : m_w(taps, 0.0f)
    , m_tracker(kept)
    , m_micWindow(windowLength)
{
}

QByteArray EchoCanceller::process(const QByteArray &pcm)
{
    if (pcm.size() < PcmFormat::bytesPerFrame)
        return pcm;
    anchorReferenceToMicrophone();
    const qsizetype frames = PcmFormat::frameCount(pcm);
    QByteArray out(frames * PcmFormat::bytesPerFrame, Qt::Uninitialized);
    for (qsizetype i = 0; i < frames; ++i) {
        const int left = PcmFormat::sampleAt(pcm, i * 2);
        const int right = PcmFormat::sampleAt(pcm, i * 2 + 1);
        // Averages the channels and scales to -1..1 in one step: two samples of 16384 give 0.5.
        const float m = static_cast<float>(left + right) * (1.0f / 65536.0f);
        m_mic.push_back(m);
        const float e = cancel(m_micCount + i, m);
        PcmFormat::setMonoFrame(out, i, PcmFormat::toSample(e * 32767.0f));
    }
    m_micCount += frames;
    // The pending update points into m_ref, which appendReference() may reallocate or trim, so it
    // has to be used up before process() returns.
    applyPendingUpdate();
    // Applied once per call, not per frame, so old weights fade at a pace set by the packet size.
    VectorMath::scale(m_w.data(), leak, m_w.size());
    m_samplesSinceEstimate += frames;
    if (m_samplesSinceEstimate >= estimateInterval) {
        m_samplesSinceEstimate = 0;
        estimateDelay();
    }
    trimMicrophone();
    return out;
}

void EchoCanceller::appendReference(std::span<const float> samples)
{
    m_ref.insert(m_ref.end(), samples.begin(), samples.end());
    trimReference();
}

// The reference may have run for seconds before the phone's first microphone packet;
// counting both from this moment keeps the true echo delay positive.
void EchoCanceller::anchorReferenceToMicrophone()
{
    if (m_anchored)
        return;
    m_anchored = true;
    m_ref.clear();
    m_refBase = m_micCount;
}

// Predicts sample n from the `taps` reference samples ending at n - delay. With no delay known
// yet, or part of that window outside the history, the microphone sample passes through unchanged.
float EchoCanceller::cancel(int64_t n, float m)
{
    const int64_t delay = m_tracker.delay();
    if (delay < 0)
        return m;
    const int64_t end = n - delay;
    const int64_t start = end - (taps - 1);
    if (start < m_refBase || end >= m_refBase + static_cast<int64_t>(m_ref.size()))
        return m;
    const float *x = m_ref.data() + (start - m_refBase);
    const VectorMath::WindowStats stats = measureWindow(x);
    const float limit = 2.0f * stats.peak;
    const float y = std::clamp(stats.prediction, -limit, limit);
    const float e = m - y;
    // Learning pauses while the microphone is at least twice as loud as the reference peak, as
    // that is hardly echo alone. Dividing by the energy makes the step independent of the
    // reference's loudness.
    if (stats.energy > regularisation && std::fabs(m) < limit)
        m_pending = {x, stepSize * e / (stats.energy + regularisation)};
    return e;
}

// Applies the previous sample's update and measures the new window in a single call; with nothing
// pending, a factor of 0 leaves the weights as they are.
VectorMath::WindowStats EchoCanceller::measureWindow(const float *x)
{
    const PendingUpdate update = m_pending.window ? std::exchange(m_pending, {}) : PendingUpdate{x, 0.0f};
    return VectorMath::adaptAndMeasure(m_w.data(), update.window, update.factor, x, taps);
}

void EchoCanceller::applyPendingUpdate()
{
    if (!m_pending.window)
        return;
    const PendingUpdate update = std::exchange(m_pending, {});
    VectorMath::addScaled(m_w.data(), update.window, update.factor, taps);
}

void EchoCanceller::estimateDelay()
{
    const int64_t micLength = static_cast<int64_t>(m_mic.size());
    if (micLength < estimateSpan)
        return;
    // Takes the newest stretch of microphone audio, keeping every fourth sample to make the search
    // cheaper.
    const int64_t s = micLength - estimateSpan;
    for (int64_t j = 0; j < windowLength; ++j)
        m_micWindow[j] = m_mic[s + decimation * j];
    const float micEnergy = VectorMath::dot(m_micWindow.data(), m_micWindow.data(), windowLength);
    if (micEnergy <= 0.0001f)
        return;
    const int64_t micAbs = m_micBase + s;
    const int64_t lo = std::max(micAbs - searchBack, m_refBase);
    const int64_t off = lo - m_refBase;
    const int64_t k = std::max<int64_t>(0, (static_cast<int64_t>(m_ref.size()) - off) / decimation);
    m_refWindow.resize(k);
    for (int64_t j = 0; j < k; ++j)
        m_refWindow[j] = m_ref[off + decimation * j];
    const std::optional<int64_t> lag = m_search.firstStrongLag(m_micWindow, micEnergy, m_refWindow);
    if (!lag)
        return;
    // Converts the lag back to full-rate samples: with micAbs 100000, lo 42400 and lag 12000, the
    // match lies at 90400 and the delay is 9600. Zero or less would put the echo before its
    // source.
    const int64_t d = micAbs - (lo + decimation * *lag);
    if (d <= 0)
        return;
    if (m_tracker.offer(d))
        restartFilter();
}

// The weights were learned for the old alignment and would predict wrongly at another delay.
void EchoCanceller::restartFilter()
{
    std::fill(m_w.begin(), m_w.end(), 0.0f);
}

void EchoCanceller::trimReference()
{
    if (static_cast<int64_t>(m_ref.size()) > refLimit)
        dropOldest(m_ref, m_refBase, refKept);
}

void EchoCanceller::trimMicrophone()
{
    if (static_cast<int64_t>(m_mic.size()) > micLimit)
        dropOldest(m_mic, m_micBase, micKept);
}
