#pragma once

#include "engine/PcmQueue.h"

#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <QTimer>

#include <tl/expected.hpp>

class QAudioSink;
class QIODevice;

// Plays the phone's raw audio (48 kHz, s16le, stereo) on the default output with low latency:
// at most maxPendingFrames wait to be played, later packets are dropped whole. Every audible
// period fades in from 15 % volume. Main thread only: the output's small buffer is topped up
// from the queue on every packet and by a short timer, and the volume ramp runs on a timer.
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
    void feedOutput();
    void setVolume(float volume);

    QAudioFormat m_outFormat;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_output = nullptr;
    PcmQueue m_queue;
    QTimer m_feedTimer;
    QTimer m_rampTimer;
    int m_rampStep = 0;
    float m_volume = 1.0f;
    bool m_started = false;
    bool m_muted = false;
};
