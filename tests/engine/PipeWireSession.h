#pragma once

#include <QByteArray>
#include <QProcess>

// Records the fixture's null sink through its monitor (raw 48 kHz s16le stereo).
class SinkMonitorRecording
{
public:
    SinkMonitorRecording();
    ~SinkMonitorRecording();

    bool waitUntilRecording();
    QByteArray stop();

private:
    QProcess m_recorder;
};

// The mean amplitude of one pitch in the left channel of raw 48 kHz s16le stereo audio. Tests
// share the sink, so each listens for its own pitch.
double toneAmplitude(const QByteArray &pcm, double frequency);
