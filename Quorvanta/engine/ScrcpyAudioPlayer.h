#pragma once

#include "engine/PcmQueue.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <tl/expected.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class PipeWireAudioStream;

// Plays the phone's raw audio (48 kHz, s16le, stereo) on the default output with low latency:
// at most maxPendingFrames wait to be played, later packets are dropped whole. Every audible
// period fades in from 15 % volume. The calls come from the main thread, where the volume
// ramp runs on a timer; the output's own thread takes the queued frames as it plays them.
// The output is a PipeWire stream of our own: it is torn down with the player, under its
// loop's lock, so nothing of it outlives the player or races the process's exit.
class ScrcpyAudioPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr int bytesPerFrame = 4;
    static constexpr qint64 maxPendingFrames = 8400;
    static constexpr float fadeInStartVolume = 0.15f;
    static constexpr int fadeInSteps = 12;
    static constexpr int fadeInStepMs = 125;

    explicit ScrcpyAudioPlayer(QObject *parent = nullptr);
    ~ScrcpyAudioPlayer() override;

    // Opens the output; the error text is the audio system's.
    tl::expected<void, QString> start();
    void fadeIn();
    void setMuted(bool muted);
    void enqueue(QByteArrayView pcm);
    void stop();

    bool isStarted() const { return m_started; }
    bool isMuted() const { return m_muted; }
    // Frames handed to the player and not yet played.
    qint64 pendingFrames() const;
    float volume() const;

private:
    void stepFadeIn();
    void setVolume(float volume);
    // On the output's thread: fills `frames` frames, silence where the queue runs dry.
    void render(int16_t *out, qint64 frames);

    std::unique_ptr<PipeWireAudioStream> m_stream;
    mutable std::mutex m_queueLock;
    PcmQueue m_queue;
    QTimer m_rampTimer;
    int m_rampStep = 0;
    std::atomic<float> m_volume{1.0f};
    bool m_started = false;
    bool m_muted = false;
};
