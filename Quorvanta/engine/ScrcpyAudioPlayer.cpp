/*
 * Passes the phone's PCM from the main thread to a PipeWire stream that pulls it on its own
 * thread. enqueue() fills a bounded queue and render() empties it, both under m_queueLock, while
 * the volume crosses threads as an atomic. Packets are accepted only between a successful start()
 * and stop(), and a timer on the main thread raises the volume in steps.
 */
#include "engine/ScrcpyAudioPlayer.h"

#include "engine/GStreamerDeviceProviders.h"
#include "media/pipewire/PipeWireAudioStream.h"

#include <pipewire/pipewire.h>
#include <spa/utils/result.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t sampleRate = 48000;
constexpr uint32_t channelCount = 2;

PipeWireAudioStream::Options phoneAudioOutput()
{
    PipeWireAudioStream::Options options;
    options.direction = PipeWireAudioStream::Direction::playback;
    options.properties = {
        {PW_KEY_MEDIA_CATEGORY, "Playback"},
        {PW_KEY_MEDIA_ROLE, "Music"},
        {PW_KEY_APP_NAME, "Quorvanta"},
        {PW_KEY_NODE_NAME, "quorvanta-phone-audio"},
        // One phone packet (1024 frames) per cycle keeps the delay small next to the queue limit.
        {PW_KEY_NODE_LATENCY, "1024/48000"},
    };
    options.format = PipeWireAudioStream::SampleFormat::s16;
    options.rate = sampleRate;
    options.channels = channelCount;
    options.autoConnect = true;
    return options;
}

QString describe(const PipeWireAudioStream::Error &error)
{
    return error.status != 0 ? QStringLiteral("%1 (%2)").arg(error.message, QString::fromUtf8(spa_strerror(error.status)))
                             : error.message;
}

} // namespace

ScrcpyAudioPlayer::ScrcpyAudioPlayer(QObject *parent)
    : QObject(parent)
{
    GStreamerDeviceProviders::keepStreamsOutOfDeviceLists();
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
    auto stream = PipeWireAudioStream::open(phoneAudioOutput(), [this](pw_buffer *buffer, const auto &) {
        spa_data &data = buffer->buffer->datas[0];
        if (!data.data)
            return;
        // The buffer's capacity is the upper bound and a request above zero can only lower it:
        // with 8192 bytes there is room for 2048 frames, and a request of 1024 gives 1024.
        qint64 frames = data.maxsize / bytesPerFrame;
        if (buffer->requested > 0)
            frames = std::min<qint64>(frames, qint64(buffer->requested));
        render(static_cast<int16_t *>(data.data), frames);
        data.chunk->offset = 0;
        data.chunk->stride = bytesPerFrame;
        data.chunk->size = uint32_t(frames * bytesPerFrame);
    });
    if (!stream)
        return tl::make_unexpected(describe(stream.error()));
    m_stream = std::move(*stream);
    m_started = true;
    fadeIn();
    return {};
}

void ScrcpyAudioPlayer::render(int16_t *out, qint64 frames)
{
    qsizetype taken = 0;
    const float volume = m_volume.load(std::memory_order_relaxed);
    {
        std::lock_guard guard(m_queueLock);
        const QByteArrayView chunk = m_queue.front(frames * bytesPerFrame);
        // Rounds down to whole frames, so left and right never swap: 4098 bytes would give 4096.
        taken = chunk.size() / bytesPerFrame * bytesPerFrame;
        if (taken > 0) // an empty queue has no data pointer to copy from
            std::memcpy(out, chunk.data(), size_t(taken));
        // Stays under the same lock as the copy, because the chunk points into the queue's own
        // buffer, which an append may move.
        m_queue.dropFront(taken);
    }
    const qsizetype samples = taken / qsizetype(sizeof(int16_t));
    // At full volume the samples pass unchanged; at 0.15 a sample of 1000 becomes 150.
    if (volume < 1.0f) {
        for (qsizetype i = 0; i < samples; ++i)
            out[i] = int16_t(std::lround(float(out[i]) * volume));
    }
    std::fill(out + samples, out + frames * channelCount, int16_t(0));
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
    // Computed from the step number, so no rounding error builds up: step 1 gives about 0.22, and
    // step 12, after 1.5 seconds, gives 1.0.
    setVolume(fadeInStartVolume + (1.0f - fadeInStartVolume) * float(m_rampStep) / float(fadeInSteps));
    if (m_rampStep == fadeInSteps)
        m_rampTimer.stop();
}

void ScrcpyAudioPlayer::setMuted(bool muted)
{
    // Unmuting restarts the fade from the beginning, even when the player was not muted.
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
    std::lock_guard guard(m_queueLock);
    // A packet that does not fit is dropped whole: with 7376 frames waiting, 1024 more just reach
    // the limit of 8400 (175 ms), and with 7377 they are refused. This bounds the delay at the
    // price of a gap.
    if (m_queue.size() / bytesPerFrame + frames > maxPendingFrames)
        return;
    // Bytes after the last whole frame are cut off, so the queue holds whole frames only.
    m_queue.append(pcm.first(frames * bytesPerFrame));
}

void ScrcpyAudioPlayer::stop()
{
    m_rampTimer.stop();
    // Disconnects first: no render runs once the stream is gone.
    m_stream.reset();
    std::lock_guard guard(m_queueLock);
    m_queue.clear();
    m_started = false;
}

qint64 ScrcpyAudioPlayer::pendingFrames() const
{
    std::lock_guard guard(m_queueLock);
    return m_queue.size() / bytesPerFrame;
}

float ScrcpyAudioPlayer::volume() const
{
    return m_volume.load(std::memory_order_relaxed);
}

void ScrcpyAudioPlayer::setVolume(float volume)
{
    m_volume.store(volume, std::memory_order_relaxed);
}
