#include "PipeWireSession.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

int peakAmplitude(const QByteArray &pcm)
{
    int peak = 0;
    for (qsizetype offset = 0; offset + 1 < pcm.size(); offset += 2) {
        qint16 sample;
        std::memcpy(&sample, pcm.constData() + offset, sizeof sample);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}
