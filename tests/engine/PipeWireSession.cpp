#include "PipeWireSession.h"

#include "support/ToneDetector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

SinkMonitorRecording::SinkMonitorRecording()
{
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=test-sink.monitor"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=48000"), QStringLiteral("--channels=2"),
                      QStringLiteral("--latency-msec=20")});
}

SinkMonitorRecording::~SinkMonitorRecording()
{
    stop();
}

bool SinkMonitorRecording::waitUntilRecording()
{
    return m_recorder.waitForStarted(5000);
}

QByteArray SinkMonitorRecording::stop()
{
    if (m_recorder.state() == QProcess::NotRunning)
        return m_recorder.readAllStandardOutput();
    m_recorder.terminate();
    m_recorder.waitForFinished(5000);
    return m_recorder.readAllStandardOutput();
}

namespace {

// The left channel of one window of raw s16le stereo, in sample units.
std::vector<float> leftChannel(const char *pcm, qsizetype frames)
{
    std::vector<float> samples(frames);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        qint16 sample;
        std::memcpy(&sample, pcm + frame * 4, sizeof sample);
        samples[frame] = sample;
    }
    return samples;
}

} // namespace

double toneAmplitude(const QByteArray &pcm, double frequency)
{
    // Goertzel filter over 20 ms windows; the median is deaf to short gaps and phase jumps.
    constexpr qsizetype windowFrames = 960;
    std::vector<double> amplitudes;
    for (qsizetype offset = 0; offset + windowFrames * 4 <= pcm.size(); offset += windowFrames * 4)
        amplitudes.push_back(2.0 * std::sqrt(tonePower(leftChannel(pcm.constData() + offset, windowFrames), frequency)));
    if (amplitudes.empty())
        return 0;
    std::nth_element(amplitudes.begin(), amplitudes.begin() + qsizetype(amplitudes.size() / 2), amplitudes.end());
    return amplitudes[amplitudes.size() / 2];
}
