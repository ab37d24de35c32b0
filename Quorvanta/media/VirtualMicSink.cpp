/*
 * Connects the audio worker to a PipeWire source node through the ring. publish() opens the
 * stream, whose process callback calls render() for each buffer; write() feeds the ring from the
 * other side. Both check m_playing, which start() and stop() flip, so the node keeps running and
 * delivers silence while the gate is closed.
 */
#include "media/VirtualMicSink.h"

#include "media/PcmFormat.h"
#include "media/pipewire/PipeWireAudioStream.h"

#include <pipewire/pipewire.h>

#include <algorithm>

namespace {
using Stage = PipeWireAudioStream::Stage;

// Reaching the daemon and becoming ready in time have their own cases; create, link and negotiate
// all become openFailed.
VirtualMicSink::SinkError::Case errorCase(Stage stage)
{
    switch (stage) {
    case Stage::connect:
        return VirtualMicSink::SinkError::Case::noComponent;
    case Stage::start:
        return VirtualMicSink::SinkError::Case::startFailed;
    default:
        return VirtualMicSink::SinkError::Case::openFailed;
    }
}

PipeWireAudioStream::Options sourceOptions()
{
    PipeWireAudioStream::Options options;
    options.direction = PipeWireAudioStream::Direction::playback;
    options.properties = {
        {PW_KEY_MEDIA_CLASS, "Audio/Source"},
        {PW_KEY_NODE_NAME, VirtualMicSink::nodeName},
        {PW_KEY_NODE_DESCRIPTION, "Quorvanta 마이크"},
    };
    options.format = PipeWireAudioStream::SampleFormat::s16;
    options.rate = PcmFormat::sampleRate;
    options.channels = PcmFormat::channels;
    options.realTime = true;
    return options;
}
} // namespace

VirtualMicSink::VirtualMicSink() = default;

// m_stream is the last member and so is destroyed first, ending the process callback before the
// ring and the flag it uses go away.
VirtualMicSink::~VirtualMicSink() = default;

tl::expected<void, VirtualMicSink::SinkError> VirtualMicSink::publish()
{
    // Held while the stream opens, readiness wait included, so isPublished() blocks meanwhile and
    // a second publish() finds the finished stream.
    std::lock_guard guard(m_streamLock);
    if (m_stream)
        return {};
    auto stream = PipeWireAudioStream::open(sourceOptions(), [this](pw_buffer *buffer, const auto &) {
        spa_data &data = buffer->buffer->datas[0];
        if (!data.data)
            return;
        int64_t frames = data.maxsize / PcmFormat::bytesPerFrame;
        // requested counts frames and is 0 when PipeWire suggests no amount; the mapped buffer's
        // size stays the upper limit.
        if (buffer->requested > 0)
            frames = std::min<int64_t>(frames, buffer->requested);
        render(static_cast<int16_t *>(data.data), frames);
        data.chunk->offset = 0;
        data.chunk->stride = PcmFormat::bytesPerFrame;
        data.chunk->size = frames * PcmFormat::bytesPerFrame;
    });
    if (!stream)
        return tl::unexpected(SinkError{errorCase(stream.error().stage), stream.error().status,
                                        stream.error().message});
    m_stream = std::move(*stream);
    return {};
}

bool VirtualMicSink::isPublished() const
{
    std::lock_guard guard(m_streamLock);
    return m_stream != nullptr;
}

tl::expected<void, VirtualMicSink::SinkError> VirtualMicSink::start()
{
    // isPublished() takes m_streamLock itself, so this must not be called with that non-recursive
    // mutex held.
    if (!isPublished())
        return tl::unexpected(SinkError{SinkError::Case::noComponent, 0, QStringLiteral("node not published")});
    m_playing.store(true, std::memory_order_release);
    return {};
}

void VirtualMicSink::stop()
{
    m_playing.store(false, std::memory_order_release);
}

void VirtualMicSink::write(const QByteArray &pcm)
{
    if (m_playing.load(std::memory_order_acquire))
        m_ring.write(pcm);
}

void VirtualMicSink::render(int16_t *out, int64_t frames)
{
    if (!m_playing.load(std::memory_order_acquire)) {
        // Runs on the consumer side, which owns the read index, so samples left from before stop()
        // are dropped at the next process call.
        m_ring.discardAll();
        std::fill(out, out + frames * VirtualMicRing::channels, int16_t(0));
        return;
    }
    m_ring.render(out, frames);
}
