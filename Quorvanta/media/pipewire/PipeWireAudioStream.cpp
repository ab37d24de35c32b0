/*
 * Opens a PipeWire stream and blocks until it is usable or has failed. open() makes the
 * connection, stores the process function and calls connectStream(), which connects with the loop
 * locked and then waits. Callbacks in Events record state, format and error in the object and
 * signal the loop, which wakes that wait to check again. After that, buffers flow through
 * Events::process until the destructor disconnects the stream.
 */
#include "media/pipewire/PipeWireAudioStream.h"

#include "media/DenormalMode.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <mutex>

namespace {
constexpr int readyTimeoutMs = 2000;
}

// Static callbacks in PipeWire's C signature; data is the PipeWireAudioStream given to
// pw_stream_add_listener. Being nested, they may reach its private members.
struct PipeWireAudioStream::Events {
    static void stateChanged(void *data, pw_stream_state, pw_stream_state state, const char *error)
    {
        auto *self = static_cast<PipeWireAudioStream *>(data);
        // Kept as an int and compared by order: error lies below unconnected, and paused and
        // streaming are the two highest states.
        self->m_state = state;
        if (state == PW_STREAM_STATE_ERROR)
            self->m_error = QString::fromUtf8(error ? error : "stream error");
        self->m_connection->signal();
    }

    static void paramChanged(void *data, uint32_t id, const spa_pod *param)
    {
        auto *self = static_cast<PipeWireAudioStream *>(data);
        // A null param means the format was cleared; the last known format is then kept.
        if (id != SPA_PARAM_Format || !param)
            return;
        spa_audio_info_raw info{};
        if (spa_format_audio_raw_parse(param, &info) < 0)
            return;
        self->m_format = {info.rate, info.channels};
        self->m_connection->signal();
    }

    static void process(void *data)
    {
        auto *self = static_cast<PipeWireAudioStream *>(data);
        pw_buffer *buffer = pw_stream_dequeue_buffer(self->m_stream);
        if (!buffer)
            return;
        // The loop's thread is PipeWire's; the process functions convert and mix floats.
        DenormalMode::setFlushToZero(true);
        self->m_process(buffer, self->m_format);
        // The buffer goes back even if the process function wrote nothing into it; one that is
        // kept would be lost to the stream's pool.
        pw_stream_queue_buffer(self->m_stream, buffer);
    }

    static const pw_stream_events table;
};

// PipeWire keeps the pointer to this table rather than a copy, so it has static lifetime.
// Callbacks not set here stay null and are skipped.
const pw_stream_events PipeWireAudioStream::Events::table = [] {
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = Events::stateChanged;
    events.param_changed = Events::paramChanged;
    events.process = Events::process;
    return events;
}();

tl::expected<std::unique_ptr<PipeWireAudioStream>, PipeWireAudioStream::Error>
PipeWireAudioStream::open(const Options &options, ProcessFunction process)
{
    std::unique_ptr<PipeWireAudioStream> stream(new PipeWireAudioStream);
    auto connection = PipeWireLoop::connect("quorvanta-audio");
    if (!connection)
        return tl::unexpected(Error{Stage::connect, 0, connection.error()});
    stream->m_connection = std::move(*connection);
    // Must be set before connectStream(), because process calls can begin while that is still
    // waiting for readiness.
    stream->m_process = std::move(process);
    // On failure the half-built stream is destroyed on return, and its destructor undoes whatever
    // was reached. connectStream() has already released the loop lock by then.
    if (auto connected = stream->connectStream(options); !connected)
        return tl::unexpected(connected.error());
    return stream;
}

tl::expected<void, PipeWireAudioStream::Error> PipeWireAudioStream::connectStream(const Options &options)
{
    std::lock_guard guard(*m_connection);
    pw_properties *props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", nullptr);
    for (const auto &[key, value] : options.properties)
        pw_properties_set(props, key.constData(), value.constData());
    // The stream takes ownership of props, so they are not freed here, even on failure.
    m_stream = pw_stream_new(m_connection->core(), "quorvanta-audio", props);
    if (!m_stream)
        return tl::unexpected(Error{Stage::create, -errno, QStringLiteral("pw_stream_new failed")});
    m_listener = std::make_unique<spa_hook>();
    pw_stream_add_listener(m_stream, m_listener.get(), &Events::table, this);

    spa_audio_info_raw info{};
    info.format = options.format == SampleFormat::s16 ? SPA_AUDIO_FORMAT_S16_LE : SPA_AUDIO_FORMAT_F32;
    info.rate = options.rate;
    info.channels = options.channels;
    if (options.channels == 2) {
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
    }
    // Stack storage is enough for the format description, since pw_stream_connect copies the
    // parameters it is given.
    uint8_t podBuffer[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podBuffer, sizeof podBuffer);
    const spa_pod *params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    // A fixed format is known now; an open one only once a peer is linked.
    if (options.rate > 0 && options.channels > 0)
        m_format = {options.rate, options.channels};

    // Mapped buffers give the process function a plain data pointer to read or write.
    int flags = PW_STREAM_FLAG_MAP_BUFFERS;
    if (options.autoConnect)
        flags |= PW_STREAM_FLAG_AUTOCONNECT;
    // Moves process calls from the loop thread to the real-time data thread, where they do not
    // hold the loop lock.
    if (options.realTime)
        flags |= PW_STREAM_FLAG_RT_PROCESS;
    // Directions are seen from the stream: capture takes data in, playback puts data out.
    const spa_direction direction = options.direction == Direction::capture ? SPA_DIRECTION_INPUT
                                                                            : SPA_DIRECTION_OUTPUT;
    if (const int status = pw_stream_connect(m_stream, direction, PW_ID_ANY,
                                             static_cast<pw_stream_flags>(flags), params, 1);
        status < 0)
        return tl::unexpected(Error{Stage::link, status, QStringLiteral("pw_stream_connect failed")});

    // With a fixed rate such as 48000, m_format is already filled and only the state matters. With
    // rate 0, this also waits for paramChanged() to deliver the negotiated rate.
    const auto ready = [&] { return m_state >= PW_STREAM_STATE_PAUSED && m_format.rate > 0; };
    // The wait gives up the loop lock while sleeping, so the callbacks can run. Its result is not
    // needed, because the checks below tell error, missing format and timeout apart from the state
    // itself.
    m_connection->waitFor([&] { return m_state == PW_STREAM_STATE_ERROR || ready(); }, readyTimeoutMs);
    if (m_state == PW_STREAM_STATE_ERROR)
        return tl::unexpected(Error{Stage::link, 0, m_error});
    if (m_state >= PW_STREAM_STATE_PAUSED && m_format.rate == 0)
        return tl::unexpected(Error{Stage::negotiate, 0, QStringLiteral("no format was agreed")});
    if (!ready())
        return tl::unexpected(Error{Stage::start, 0, QStringLiteral("stream did not become ready")});
    return {};
}

PipeWireAudioStream::~PipeWireAudioStream()
{
    if (!m_connection || !m_stream)
        return;
    // The guard ends with this body, before the members are destroyed. The listener hook therefore
    // outlives the stream, and m_connection, declared first, goes last and stops its thread
    // without the lock held.
    std::lock_guard guard(*m_connection);
    pw_stream_disconnect(m_stream);
    pw_stream_destroy(m_stream);
}
