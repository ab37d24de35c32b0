#pragma once

#include "media/Biquad.h"
#include "media/NoiseSuppressor.h"
#include "media/NotchBank.h"
#include "media/RealFft.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

// Cleans the phone microphone: mono, 90 Hz high-pass, the noise suppressor in 480-sample
// frames, a voice-activity gain, notches against tonal noise found by a running spectral
// analysis, automatic gain and a soft clipper. One thread (the audio worker) only.
class MicVoiceFilter
{
public:
    static constexpr int n = 1024;
    static constexpr int half = n / 2;
    static constexpr int hop = 512;

    explicit MicVoiceFilter(std::unique_ptr<NoiseSuppressor> suppressor);
    MicVoiceFilter();

    // Stereo s16le in, the filtered mono sample in both channels out; the output lags
    // the input by what is waiting in `ready` (silence at the start of a stream).
    QByteArray process(const QByteArray &pcm);

    // The clipper's curve above 0.9, approaching +/-1.
    static float softClip(float z);

    float vadGain() const { return m_vadGain; }
    float agcGain() const { return m_agcGain; }
    int64_t frameCount() const { return m_frameCount; }
    const NotchBank &notchBank() const { return m_notches; }

private:
    void appendInput(const QByteArray &pcm);
    void processFrame();
    void updateVadGain(float voiceProbability);
    float levelSample(float v);
    void runAnalysis();
    void analyzeFrame();
    QByteArray drainOutput(qsizetype frames);

    std::unique_ptr<NoiseSuppressor> m_rnn;
    std::deque<float> m_pending;
    std::deque<float> m_ready;
    std::deque<float> m_analysis;
    RealFft m_fft;
    std::array<float, n> m_window;
    std::array<float, half> m_persistence{};
    std::array<float, half> m_fastHits{};
    std::array<float, half> m_prevDb;
    int64_t m_frameCount = 0;
    NotchBank m_notches;
    Biquad m_hpf;
    float m_vadGain = 1.0f;
    float m_agcGain = 1.0f;
    float m_peakEnv = 0.0f;
};
