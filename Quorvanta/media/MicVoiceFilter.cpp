/*
 * Packets of any length are queued and consumed in suppressor frames, and the results wait in a
 * second queue from which each packet takes as many frames as it brought. Every denoised frame
 * also feeds overlapping spectra that look for steady or growing tones. That analysis runs after
 * the frame was filtered, so a new notch acts from the next frame on.
 */
#include "media/MicVoiceFilter.h"

#include "media/PcmFormat.h"
#include "media/RnnoiseSuppressor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int frameN = NoiseSuppressor::frameSize;
// Bins are 46.875 Hz apart, so 6 to 169 spans about 281 to 7922 Hz and leaves room for reading two
// bins on either side.
constexpr int firstBin = 6;
constexpr int lastBin = 169;
constexpr float binHz = 48000.0f / MicVoiceFilter::n;
// Keeps the logarithm finite: zero power reads as -120 dB.
constexpr float tiny = 1e-12f;

float decibels(float power)
{
    return 10.0f * std::log10(power + tiny);
}

float takeFront(std::deque<float> &queue)
{
    const float value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

MicVoiceFilter::MicVoiceFilter(std::unique_ptr<NoiseSuppressor> suppressor)
    : m_rnn(std::move(suppressor))
    , m_fft(n)
    , m_hpf(Biquad::highPass(90.0f, 0.707f, 48000.0f))
{
    for (int i = 0; i < n; ++i)
        m_window[i] = 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * i / n));
    m_prevDb.fill(-120.0f);
}

MicVoiceFilter::MicVoiceFilter()
    : MicVoiceFilter(std::make_unique<RnnoiseSuppressor>())
{
}

QByteArray MicVoiceFilter::process(const QByteArray &pcm)
{
    // Less than one frame goes back unchanged and touches no state.
    if (pcm.size() < PcmFormat::bytesPerFrame)
        return pcm;
    appendInput(pcm);
    while (m_pending.size() >= frameN)
        processFrame();
    return drainOutput(PcmFormat::frameCount(pcm));
}

float MicVoiceFilter::softClip(float z)
{
    constexpr float threshold = 0.9f;
    constexpr float room = 1.0f - threshold;
    const float magnitude = std::fabs(z);
    if (magnitude <= threshold)
        return z;
    // The curve joins the straight part at 0.9 without a step; an input of 1.0 gives about 0.976.
    return std::copysign(threshold + room * std::tanh((magnitude - threshold) / room), z);
}

void MicVoiceFilter::appendInput(const QByteArray &pcm)
{
    const qsizetype frames = PcmFormat::frameCount(pcm);
    for (qsizetype i = 0; i < frames; ++i) {
        const int left = PcmFormat::sampleAt(pcm, i * 2);
        const int right = PcmFormat::sampleAt(pcm, i * 2 + 1);
        // The high-pass filter runs on the +/-1 scale; its result is scaled back up for the
        // suppressor.
        const float m = static_cast<float>(left + right) * 0.5f * (1.0f / 32768.0f);
        m_pending.push_back(m_hpf.step(m) * 32768.0f);
    }
}

void MicVoiceFilter::processFrame()
{
    std::array<float, frameN> frame;
    std::array<float, frameN> denoised;
    for (float &sample : frame)
        sample = takeFront(m_pending);
    updateVadGain(m_rnn->processFrame(denoised, frame));
    for (float d : denoised) {
        const float x = d * (1.0f / 32768.0f);
        // Taken before the notches, so a tone already being suppressed stays visible and keeps its
        // notch confirmed.
        m_analysis.push_back(x);
        const float v = m_notches.process(x) * m_vadGain;
        m_ready.push_back(softClip(levelSample(v)));
    }
    runAnalysis();
}

// Rises quickly when rnnoise hears a voice and falls slowly when it does not.
void MicVoiceFilter::updateVadGain(float voiceProbability)
{
    const float target = voiceProbability > 0.15f ? 1.0f : 0.45f;
    // k is the share of the old gain that is kept. From 0.45, one voiced frame gives 0.45 * 0.3 +
    // 0.7 = 0.835; from 1.0, one unvoiced frame only drops it to about 0.991.
    const float k = m_vadGain < target ? 0.3f : 0.983f;
    m_vadGain = m_vadGain * k + target * (1.0f - k);
}

// Follows the peak envelope and applies the automatic gain, held below the gate.
float MicVoiceFilter::levelSample(float v)
{
    const float magnitude = std::fabs(v);
    if (magnitude > m_peakEnv)
        m_peakEnv = m_peakEnv * 0.9794f + magnitude * 0.0206f;
    else
        m_peakEnv = m_peakEnv * 0.999958f + magnitude * 0.000042f;
    // Below this envelope the gain is frozen, so silence does not drive it up.
    if (m_peakEnv > 0.003f) {
        // An envelope of 0.05 asks for a gain of 5, and 0.02 would ask for 12.5 but is held at 8.
        // The lower limit of 1 means loud input is never turned down here.
        const float desired = std::clamp(0.25f / m_peakEnv, 1.0f, 8.0f);
        if (desired < m_agcGain)
            m_agcGain = m_agcGain * 0.9995f + desired * 0.0005f;
        else
            m_agcGain = m_agcGain * 0.99997f + desired * 0.00003f;
    }
    return v * m_agcGain;
}

void MicVoiceFilter::runAnalysis()
{
    while (m_analysis.size() >= n) {
        analyzeFrame();
        // Dropping half a window makes consecutive spectra overlap by 512 samples.
        m_analysis.erase(m_analysis.begin(), m_analysis.begin() + hop);
    }
}

void MicVoiceFilter::analyzeFrame()
{
    ++m_frameCount;
    std::span<float> input = m_fft.input();
    double squareSum = 0.0;
    for (int i = 0; i < n; ++i) {
        const float a = m_analysis[i];
        squareSum += double(a) * a;
        input[i] = a * m_window[i];
    }
    m_fft.transform();
    std::array<float, half> power;
    std::array<float, half> db;
    for (int k = 0; k < half; ++k) {
        power[k] = std::norm(m_fft.output()[k]);
        db[k] = k == 0 ? -120.0f : decibels(power[k]);
    }
    const float level = decibels(static_cast<float>(squareSum / n));

    std::array<float, lastBin - firstBin + 1> band;
    std::copy(db.begin() + firstBin, db.begin() + lastBin + 1, band.begin());
    // Finds the middle of the 164 levels without a full sort. A few loud tones hardly move it, so
    // it serves as the noise floor.
    std::nth_element(band.begin(), band.begin() + band.size() / 2, band.end());
    const float floor = band[band.size() / 2];
    float total = tiny;
    for (int k = firstBin; k <= lastBin; ++k)
        total += power[k];

    for (int k = firstBin; k <= lastBin; ++k) {
        const float freq = k * binHz;
        // Strict on one side only, so two equal neighbouring bins count as one peak, the lower.
        const bool peak = db[k] > db[k - 1] && db[k] >= db[k + 1];
        const bool prominent = db[k] - db[k - 2] >= 8.0f && db[k] - db[k + 2] >= 8.0f;
        const bool eligible = level > -50.0f && peak && prominent;
        // Three bins are summed because the window spreads a tone over its neighbours.
        const float share = (power[k - 1] + power[k] + power[k + 1]) / total;
        // The fast path needs a rise of at least 4 dB in two analyses running; one miss clears the
        // count.
        if (eligible && share > 0.25f && db[k] > floor + 20.0f && db[k] - m_prevDb[k] >= 4.0f) {
            if (++m_fastHits[k] >= 2.0f) {
                m_notches.addNotch(freq, m_frameCount);
                m_fastHits[k] = 0.0f;
            }
        } else {
            m_fastHits[k] = 0.0f;
        }
        if (eligible && share > 0.35f && db[k] > floor + 18.0f) {
            // The slow path catches steady tones: eight hits make a notch, and a miss costs only
            // half a hit. Restarting at 4 lets a lasting tone confirm its notch every four further
            // hits.
            if (++m_persistence[k] >= 8.0f) {
                m_notches.addNotch(freq, m_frameCount);
                m_persistence[k] = 4.0f;
            }
        } else {
            m_persistence[k] = std::max(m_persistence[k] - 0.5f, 0.0f);
        }
        m_prevDb[k] = db[k];
    }
    m_notches.expire(m_frameCount);
}

QByteArray MicVoiceFilter::drainOutput(qsizetype frames)
{
    QByteArray out(frames * PcmFormat::bytesPerFrame, Qt::Uninitialized);
    for (qsizetype i = 0; i < frames; ++i) {
        // A first packet of 512 frames yields 480 samples and then 32 zeros; the 32 unprocessed
        // inputs stay queued for the next frame.
        const float s = m_ready.empty() ? 0.0f : takeFront(m_ready);
        PcmFormat::setMonoFrame(out, i, PcmFormat::toSample(s * 32767.0f));
    }
    return out;
}
