#pragma once

#include "media/pipewire/PipeWireLoop.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <utility>

struct pw_stream;
struct pw_buffer;
struct spa_hook;

// One PipeWire audio stream on its own connection, connected and waited for until it
// is ready. The process function runs on the stream's loop thread (or its real-time
// data thread when realTime is set) and must not block.
class PipeWireAudioStream
{
public:
    enum class Direction { capture, playback };
    enum class SampleFormat { s16, f32 };

    struct Options {
        Direction direction = Direction::capture;
        QList<std::pair<QByteArray, QByteArray>> properties;
        SampleFormat format = SampleFormat::f32;
        uint32_t rate = 0; // 0: whatever the graph runs at
        uint32_t channels = 0; // 0: whatever the peer has
        bool autoConnect = false;
        bool realTime = false;
    };

    // Where opening stopped: reaching the daemon, making the stream, connecting it,
    // agreeing on a format, or becoming ready in time.
    enum class Stage { connect, create, link, negotiate, start };
    struct Error {
        Stage stage;
        int status;
        QString message;
    };

    struct Format {
        uint32_t rate = 0;
        uint32_t channels = 0;
    };

    using ProcessFunction = std::function<void(pw_buffer *buffer, const Format &format)>;

    static tl::expected<std::unique_ptr<PipeWireAudioStream>, Error> open(const Options &options,
                                                                          ProcessFunction process);
    // Disconnects first: no process call runs once this returns.
    ~PipeWireAudioStream();

    Format format() const { return m_format; }

    struct Events;

private:
    PipeWireAudioStream() = default;
    tl::expected<void, Error> connectStream(const Options &options);

    std::unique_ptr<PipeWireLoop> m_connection;
    pw_stream *m_stream = nullptr;
    std::unique_ptr<spa_hook> m_listener;
    ProcessFunction m_process;
    Format m_format;
    int m_state = 0;
    QString m_error;
};
