/*
 * Captures what a sound sink plays by running parec as a child process, and measures how loud one
 * pitch is in the captured PCM. Bytes collect in the process's output until recordedBytes() moves
 * them into m_recorded, so waiting, slicing and stopping all call it before they look at the
 * recording. Call waitUntilRecording() first, since recordFor() counts from whatever has arrived
 * by then.
 */
#include "PipeWireSession.h"

#include "support/ToneDetector.h"

#include <QTest>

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

namespace {

// Truncates to whole frames before multiplying by the four bytes of a stereo frame, so the count
// cannot split one: 0.5 s gives 24000 frames, 96000 bytes.
qsizetype bytesFor(double seconds)
{
    return qsizetype(seconds * 48000) * 4;
}

} // namespace

bool SinkMonitorRecording::waitUntilRecording()
{
    return m_recorder.waitForStarted(5000) && QTest::qWaitFor([&] { return recordedBytes() > 0; }, 5000);
}

bool SinkMonitorRecording::recordFor(double seconds)
{
    const qsizetype target = recordedBytes() + bytesFor(seconds);
    // Audio runs in real time; the deadline only bounds a recorder that stopped.
    const int deadlineMs = 5000 + int(seconds * 4000);
    return QTest::qWaitFor([&] { return recordedBytes() >= target; }, deadlineMs);
}

QByteArray SinkMonitorRecording::lastSeconds(double seconds)
{
    recordedBytes();
    return m_recorded.right(bytesFor(seconds));
}

QByteArray SinkMonitorRecording::stop()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.terminate();
        m_recorder.waitForFinished(5000);
    }
    // Picks up what was written up to the exit. A second stop() finds no running process and
    // returns the same recording.
    recordedBytes();
    return m_recorded;
}

qsizetype SinkMonitorRecording::recordedBytes()
{
    m_recorded += m_recorder.readAllStandardOutput();
    return m_recorded.size();
}

namespace {

// The left channel of one window of raw s16le stereo, in sample units.
std::vector<float> leftChannel(const char *pcm, qsizetype frames)
{
    std::vector<float> samples(frames);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        qint16 sample;
        // Copies because the bytes need not be aligned for a qint16; the right sample, two bytes
        // further on, is skipped.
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
    // One second gives 50 windows and picks index 25 in sorted order, so even 25 silent windows
    // leave a loud result.
    std::nth_element(amplitudes.begin(), amplitudes.begin() + qsizetype(amplitudes.size() / 2), amplitudes.end());
    return amplitudes[amplitudes.size() / 2];
}
