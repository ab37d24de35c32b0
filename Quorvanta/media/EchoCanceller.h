#pragma once

#include "media/EchoDelaySearch.h"
#include "media/EchoDelayTracker.h"
#include "media/VectorMath.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

// Removes what the computer plays (the reference) from the phone microphone: an NLMS
// filter over a reference window aligned by a cross-correlation delay estimate.
// Every member runs on the audio worker thread; the system-audio tap hands its
// samples over through an EchoReferenceFeed that the worker drains.
class EchoCanceller
{
public:
    static constexpr int64_t sampleRate = 48000;
    static constexpr int64_t taps = 1536;

    // A kept delay of 1 or more (from an earlier session) arms the filter at once.
    explicit EchoCanceller(int64_t kept);

    // Stereo s16le in, the echo-cancelled mono sample in both channels out. The first
    // call anchors the reference timeline to the microphone.
    QByteArray process(const QByteArray &pcm);

    // Appends mono reference samples on the +/-1 scale.
    void appendReference(std::span<const float> samples);

    int64_t delay() const { return m_tracker.delay(); }

private:
    void anchorReferenceToMicrophone();
    float cancel(int64_t n, float m);
    VectorMath::WindowStats measureWindow(const float *x);
    void applyPendingUpdate();
    void estimateDelay();
    void restartFilter();
    void trimReference();
    void trimMicrophone();

    // The weight update of the latest sample, applied in the same pass as the next
    // sample's prediction; the window stays valid until the block ends.
    struct PendingUpdate {
        const float *window = nullptr;
        float factor = 0.0f;
    };

    std::vector<float> m_w;
    PendingUpdate m_pending;
    std::vector<float> m_ref;
    int64_t m_refBase = 0;
    std::vector<float> m_mic;
    int64_t m_micBase = 0;
    int64_t m_micCount = 0;
    EchoDelayTracker m_tracker;
    int64_t m_samplesSinceEstimate = 0;
    bool m_anchored = false;
    std::vector<float> m_micWindow;
    std::vector<float> m_refWindow;
    EchoDelaySearch m_search;
};
