#include "engine/ScrcpyAudioPlayer.h"

#include "engine/GStreamerDeviceProviders.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace {

constexpr int sampleRate = 48000;
// Holds a whole phone packet (1024 frames) and rides over scheduling hiccups, yet stays small
// next to the 175 ms queue limit.
constexpr qsizetype sinkBufferBytes = sampleRate / 20 * ScrcpyAudioPlayer::bytesPerFrame;
constexpr int feedIntervalMs = 5;

QAudioFormat phoneAudioFormat()
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QString describe(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("audio output could not be opened");
    case QAudio::IOError:
        return QStringLiteral("audio output I/O error");
    case QAudio::UnderrunError:
        return QStringLiteral("audio output underrun");
    case QAudio::FatalError:
        return QStringLiteral("audio output failed");
    case QAudio::NoError:
        break;
    }
    return {};
}

} // namespace

ScrcpyAudioPlayer::ScrcpyAudioPlayer(QObject *parent)
    : QObject(parent)
    , m_outFormat(phoneAudioFormat())
{
    GStreamerDeviceProviders::keepStreamsOutOfDeviceLists();
    m_feedTimer.setInterval(feedIntervalMs);
    connect(&m_feedTimer, &QTimer::timeout, this, &ScrcpyAudioPlayer::feedOutput);
    m_rampTimer.setInterval(fadeInStepMs);
    connect(&m_rampTimer, &QTimer::timeout, this, &ScrcpyAudioPlayer::stepFadeIn);
}

ScrcpyAudioPlayer::~ScrcpyAudioPlayer()
{
    stop();
}

tl::expected<void, QString> ScrcpyAudioPlayer::start()
{
    if (m_started)
        return {};
    delete m_sink;
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_outFormat, this);
    m_sink->setBufferSize(sinkBufferBytes);
    m_output = m_sink->start();
    if (!m_output || (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError)) {
        const QString message = describe(m_sink->error());
        delete m_sink;
        m_sink = nullptr;
        m_output = nullptr;
        return tl::make_unexpected(message);
    }
    m_started = true;
    fadeIn();
    return {};
}

void ScrcpyAudioPlayer::fadeIn()
{
    m_rampTimer.stop();
    setVolume(fadeInStartVolume);
    m_rampStep = 0;
    m_rampTimer.start();
}

void ScrcpyAudioPlayer::stepFadeIn()
{
    if (m_muted) {
        m_rampTimer.stop();
        return;
    }
    ++m_rampStep;
    setVolume(fadeInStartVolume + (1.0f - fadeInStartVolume) * float(m_rampStep) / float(fadeInSteps));
    if (m_rampStep == fadeInSteps)
        m_rampTimer.stop();
}

void ScrcpyAudioPlayer::setMuted(bool muted)
{
    m_muted = muted;
    m_rampTimer.stop();
    if (muted)
        setVolume(0.0f);
    else
        fadeIn();
}

void ScrcpyAudioPlayer::enqueue(QByteArrayView pcm)
{
    if (!m_started || pcm.size() < bytesPerFrame)
        return;
    const qint64 frames = pcm.size() / bytesPerFrame;
    if (pendingFrames() + frames > maxPendingFrames)
        return;
    m_queue.append(pcm.first(frames * bytesPerFrame));
    feedOutput();
}

void ScrcpyAudioPlayer::feedOutput()
{
    const qsizetype room = m_sink->bytesFree() / bytesPerFrame * bytesPerFrame;
    if (room > 0 && m_queue.size() > 0) {
        const QByteArrayView chunk = m_queue.front(room);
        // -1 is a failed write: nothing was taken, so the bytes stay queued for the next try.
        if (const qint64 written = m_output->write(chunk.data(), chunk.size()); written > 0)
            m_queue.dropFront(written);
    }
    if (m_queue.size() == 0)
        m_feedTimer.stop();
    else if (!m_feedTimer.isActive())
        m_feedTimer.start();
}

void ScrcpyAudioPlayer::stop()
{
    m_rampTimer.stop();
    m_feedTimer.stop();
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        m_output = nullptr;
    }
    m_queue.clear();
    m_started = false;
}

qint64 ScrcpyAudioPlayer::pendingFrames() const
{
    qint64 unplayedInSink = 0;
    if (m_sink)
        unplayedInSink = std::max<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    return (m_queue.size() + unplayedInSink) / bytesPerFrame;
}

float ScrcpyAudioPlayer::volume() const
{
    return m_volume;
}

void ScrcpyAudioPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_sink)
        m_sink->setVolume(volume);
}
