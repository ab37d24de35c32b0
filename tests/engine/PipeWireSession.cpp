#include "PipeWireSession.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

void usePipeWireFixture()
{
    QFile env(TestEnvironment::fixtureStateDir(QStringLiteral("pipewire")) + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : env.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
}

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

double windowToneAmplitude(const char *pcm, qsizetype frames, double coefficient)
{
    double previous = 0;
    double beforePrevious = 0;
    for (qsizetype frame = 0; frame < frames; ++frame) {
        qint16 sample;
        std::memcpy(&sample, pcm + frame * 4, sizeof sample);
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / double(frames);
}

} // namespace

double toneAmplitude(const QByteArray &pcm, double frequency)
{
    // Goertzel filter over 20 ms windows; the median is deaf to short gaps and phase jumps.
    constexpr qsizetype windowFrames = 960;
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / 48000.0);
    std::vector<double> amplitudes;
    for (qsizetype offset = 0; offset + windowFrames * 4 <= pcm.size(); offset += windowFrames * 4)
        amplitudes.push_back(windowToneAmplitude(pcm.constData() + offset, windowFrames, coefficient));
    if (amplitudes.empty())
        return 0;
    std::nth_element(amplitudes.begin(), amplitudes.begin() + qsizetype(amplitudes.size() / 2), amplitudes.end());
    return amplitudes[amplitudes.size() / 2];
}
