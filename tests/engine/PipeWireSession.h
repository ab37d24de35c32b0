#pragma once

#include <QByteArray>
#include <QProcess>

// Records the fixture's null sink through its monitor (raw 48 kHz s16le stereo). The monitor
// delivers silence while nothing plays, so the recording's length is the time it covers.
class SinkMonitorRecording
{
public:
    SinkMonitorRecording();
    ~SinkMonitorRecording();

    // True once audio arrives: the recorder is connected and listening, not merely started.
    bool waitUntilRecording();
    // Waits until the recording holds `seconds` more of audio; false past a generous deadline.
    bool recordFor(double seconds);
    // The last `seconds` recorded so far.
    QByteArray lastSeconds(double seconds);
    QByteArray stop();

private:
    qsizetype recordedBytes();

    QProcess m_recorder;
    QByteArray m_recorded;
};

// The mean amplitude of one pitch in the left channel of raw 48 kHz s16le stereo audio. Tests
// share the sink, so each listens for its own pitch.
double toneAmplitude(const QByteArray &pcm, double frequency);
