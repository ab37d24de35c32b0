/*
 * Opens a PipeWire capture stream on the default sink and hands its sound on as mono blocks.
 * start() looks up the sink, opens the stream and keeps it; buffers then go through handleInput()
 * and the converter to onSamples. The stream's existence is the only running state, so stop() just
 * releases it. Failures of the lookup or of the opening come back as a TapError.
 */
#include "media/SystemAudioTap.h"

#include "media/pipewire/PipeWireAudioStream.h"
#include "media/pipewire/PipeWireRegistry.h"
#include "platform/Log.h"

#include <pipewire/pipewire.h>

namespace {
using Case = SystemAudioTap::TapError::Case;

Case errorCase(PipeWireAudioStream::Stage stage)
{
    switch (stage) {
    case PipeWireAudioStream::Stage::connect:
    case PipeWireAudioStream::Stage::create:
        return Case::createTap;
    case PipeWireAudioStream::Stage::link:
        return Case::aggregate;
    case PipeWireAudioStream::Stage::negotiate:
        return Case::ioProc;
    case PipeWireAudioStream::Stage::start:
        return Case::start;
    }
    return Case::createTap;
}

// Not passive: the canceller needs a reference that keeps flowing through silence.
// Pinned to the sink it started with, as the tap does not follow later changes.
PipeWireAudioStream::Options monitorOptions(const QString &sinkName)
{
    PipeWireAudioStream::Options options;
    options.direction = PipeWireAudioStream::Direction::capture;
    // The capture-sink key makes the stream record the sink's monitor, so it hears playback and
    // not a microphone.
    options.properties = {
        {PW_KEY_NODE_NAME, "Quorvanta AEC Tap"},
        {PW_KEY_MEDIA_CATEGORY, "Capture"},
        {PW_KEY_STREAM_CAPTURE_SINK, "true"},
        {PW_KEY_TARGET_OBJECT, sinkName.toUtf8()},
        {PW_KEY_NODE_DONT_RECONNECT, "true"},
    };
    options.format = PipeWireAudioStream::SampleFormat::f32;
    options.autoConnect = true;
    return options;
}
} // namespace

QString SystemAudioTap::TapError::description() const
{
    // Indexed by the enum's value, so the order must match Case: aggregate is 1 and picks the
    // second name.
    static const char *const names[] = {"createTap", "aggregate", "ioProc", "start", "noOutputDevice"};
    const QString name = QString::fromLatin1(names[static_cast<int>(kind)]);
    return kind == Case::noOutputDevice ? name : QStringLiteral("%1(%2)").arg(name).arg(status);
}

SystemAudioTap::SystemAudioTap() = default;

SystemAudioTap::~SystemAudioTap()
{
    stop();
}

tl::expected<void, SystemAudioTap::TapError> SystemAudioTap::start()
{
    // A second start drops the running stream first, so two streams never feed the one converter.
    stop();
    const auto sink = PipeWireRegistry::defaultSinkName();
    // The outer result tells whether the lookup worked, the inner one whether there is a default
    // sink.
    if (!sink)
        return tl::unexpected(TapError{Case::createTap, 0});
    if (!sink->has_value())
        return tl::unexpected(TapError{Case::noOutputDevice});
    auto stream = PipeWireAudioStream::open(
        monitorOptions(**sink), [this](pw_buffer *buffer, const PipeWireAudioStream::Format &format) {
            const spa_data &data = buffer->buffer->datas[0];
            if (!data.data || !data.chunk || data.chunk->size == 0)
                return;
            // The modulo keeps the start inside the data area. The chunk's size is in bytes, so
            // 4096 bytes give 1024 floats.
            const auto *samples = static_cast<const float *>(
                SPA_PTROFF(data.data, data.chunk->offset % data.maxsize, void));
            handleInput({samples, data.chunk->size / sizeof(float)}, format.channels, format.rate);
        });
    if (!stream)
        return tl::unexpected(TapError{errorCase(stream.error().stage), stream.error().status});
    m_stream = std::move(*stream);
    qCInfo(Log::aecTap(), "system-audio tap running (rate %f, ch %u)", double(m_stream->format().rate),
           m_stream->format().channels);
    return {};
}

void SystemAudioTap::stop()
{
    m_stream.reset();
}

bool SystemAudioTap::isRunning() const
{
    return m_stream != nullptr;
}

void SystemAudioTap::handleInput(std::span<const float> interleaved, uint32_t channels, uint32_t rate)
{
    // The span points into the converter's own buffers, which the next block overwrites, so a
    // callback that keeps samples must copy them.
    const std::span<const float> mono = m_converter.convert(interleaved, channels, rate);
    if (onSamples && !mono.empty())
        onSamples(mono);
}
