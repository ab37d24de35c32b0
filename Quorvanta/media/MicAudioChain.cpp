/*
 * Passes one packet through the stages, each working on the previous one's result. The echo
 * reference comes either from the tap feed, drained before cancelling, or from the finished
 * packet, appended after it, so in the second case a packet is cancelled against earlier output
 * only.
 */
#include "media/MicAudioChain.h"

#include "media/EchoReferenceFeed.h"
#include "media/PcmFormat.h"

MicAudioChain::MicAudioChain(std::unique_ptr<EchoCanceller> aec, std::shared_ptr<EchoReferenceFeed> tapFeed,
                             Outputs outputs, FilterFactory makeFilter)
    : m_aec(std::move(aec))
    , m_tapFeed(std::move(tapFeed))
    , m_outputs(std::move(outputs))
    , m_makeFilter(makeFilter ? std::move(makeFilter) : [] { return std::make_unique<MicVoiceFilter>(); })
{
}

void MicAudioChain::process(QByteArray pcm, const Settings &settings, int64_t referenceEnd)
{
    const bool mic = settings.isMicSource;
    if (mic && settings.voiceFilterOn && m_aec) {
        if (m_tapFeed)
            m_tapFeed->drainInto(*m_aec, referenceEnd);
        pcm = m_aec->process(pcm);
    }
    if (mic && settings.micGain != 1.0f)
        applyMicGain(pcm, settings.micGain);
    if (mic && settings.voiceFilterOn) {
        // Made by the first packet that needs it, on the thread that calls process(). It keeps its
        // state while the filter is switched off.
        if (!m_micFilter)
            m_micFilter = m_makeFilter();
        pcm = m_micFilter->process(pcm);
    }
    const bool holdsFrame = PcmFormat::frameCount(pcm) > 0;
    if (m_outputs.monitor && holdsFrame)
        m_outputs.monitor(pcm);
    // Also runs while the voice filter is off, and muted packets add zeros, so the reference keeps
    // advancing with the packets.
    if (mic && m_aec && !m_tapFeed && holdsFrame)
        appendFallbackReference(pcm, settings.audioMuted);
    if (mic && m_outputs.virtualMic)
        m_outputs.virtualMic(pcm);
}

void MicAudioChain::dropTapFeed()
{
    m_tapFeed.reset();
}

int64_t MicAudioChain::echoDelay() const
{
    return m_aec ? m_aec->delay() : -1;
}

void MicAudioChain::applyMicGain(QByteArray &pcm, float gain)
{
    // Counts samples, not frames; a trailing odd byte is left alone.
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        PcmFormat::setSampleAt(pcm, i, PcmFormat::toSample(PcmFormat::sampleAt(pcm, i) * gain));
}

// What the monitor plays, or its silence while muted, is the reference without a tap.
void MicAudioChain::appendFallbackReference(const QByteArray &pcm, bool muted)
{
    const qsizetype frames = PcmFormat::frameCount(pcm);
    m_fallback.resize(frames);
    for (qsizetype i = 0; i < frames; ++i) {
        const int sum = PcmFormat::sampleAt(pcm, i * 2) + PcmFormat::sampleAt(pcm, i * 2 + 1);
        // The sum over 65536 is the channels' mean on the +/-1 scale: 16384 in both gives 0.5.
        m_fallback[i] = muted ? 0.0f : static_cast<float>(sum) / 65536.0f;
    }
    m_aec->appendReference(m_fallback);
}
