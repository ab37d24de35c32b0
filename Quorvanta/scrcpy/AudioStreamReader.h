#pragma once

#include "scrcpy/MediaPacketReader.h"
#include "scrcpy/ScrcpyEvent.h"

#include <functional>

// The audio socket: codec id (0 and 1 mean no audio follows; anything but raw is an error),
// then media packets. An error finishes the reader.
class AudioStreamReader
{
public:
    using Sink = std::function<void(ScrcpyEvent)>;

    explicit AudioStreamReader(Sink sink);

    tl::expected<void, ScrcpyError> feed(QByteArrayView chunk);
    // True once the server said it has no audio or the stream failed; later bytes are ignored.
    bool isFinished() const { return m_stage == Stage::finished; }

private:
    enum class Stage { codec, packets, finished };

    tl::expected<bool, ScrcpyError> step();
    tl::expected<bool, ScrcpyError> readCodec();
    tl::expected<bool, ScrcpyError> readPacket();

    Sink m_sink;
    SocketReader m_reader;
    MediaPacketReader m_packets;
    Stage m_stage = Stage::codec;
};
