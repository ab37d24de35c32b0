#pragma once

#include "media/EchoCanceller.h"
#include "media/MicVoiceFilter.h"

#include <QByteArray>

#include <functional>
#include <limits>
#include <memory>

class EchoReferenceFeed;

// The phone microphone's way to the virtual microphone, one raw PCM packet at a time, in
// a fixed order: echo canceller, gain, voice filter, monitor, fallback echo reference,
// virtual microphone. Runs on the audio worker thread only.
class MicAudioChain
{
public:
    // What the engine decides per session and may change while it runs.
    struct Settings {
        bool isMicSource = false;
        bool voiceFilterOn = true;
        float micGain = 1.0f;
        bool audioMuted = false;
    };

    struct Outputs {
        // The monitor player; absent when none plays.
        std::function<void(const QByteArray &)> monitor;
        // The virtual microphone's write.
        std::function<void(const QByteArray &)> virtualMic;
    };

    using FilterFactory = std::function<std::unique_ptr<MicVoiceFilter>()>;

    // `aec` may be null (no echo cancelling this session); `tapFeed` is the system-audio
    // tap's hand-over, null when the fallback reference is used.
    MicAudioChain(std::unique_ptr<EchoCanceller> aec, std::shared_ptr<EchoReferenceFeed> tapFeed,
                  Outputs outputs, FilterFactory makeFilter = {});

    // `referenceEnd` is the tap feed's write position when the packet arrived: the
    // reference is drained up to there and no further. Callers that push and process on
    // one thread may leave it out.
    void process(QByteArray pcm, const Settings &settings,
                 int64_t referenceEnd = std::numeric_limits<int64_t>::max());
    // The tap hand-over given at construction, null without one. For stamping packets.
    const std::shared_ptr<EchoReferenceFeed> &tapFeed() const { return m_tapFeed; }
    // The tap stopped or failed: the monitor output becomes the reference from now on.
    void dropTapFeed();

    // The canceller's delay, -1 without one.
    int64_t echoDelay() const;

    // Scales s16 samples in place, limited to the 16-bit range and truncated toward zero.
    static void applyMicGain(QByteArray &pcm, float gain);

private:
    void appendFallbackReference(const QByteArray &pcm, bool muted);

    std::unique_ptr<EchoCanceller> m_aec;
    std::shared_ptr<EchoReferenceFeed> m_tapFeed;
    Outputs m_outputs;
    FilterFactory m_makeFilter;
    std::unique_ptr<MicVoiceFilter> m_micFilter;
    std::vector<float> m_fallback;
};
