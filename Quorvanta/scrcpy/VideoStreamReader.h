#pragma once

#include "scrcpy/MediaPacketReader.h"
#include "scrcpy/ScrcpyEvent.h"

#include <functional>

// The video socket: 64-byte device name, codec id, then packets. Fed with received
// chunks of any size; hands each complete event to its sink.
class VideoStreamReader
{
public:
    using Sink = std::function<void(ScrcpyEvent)>;
    // Told once, after the codec id was read.
    using CodecHandler = std::function<void(ScrcpyProtocol::Codec)>;

    explicit VideoStreamReader(Sink sink, CodecHandler onCodec = {});

    // Parses every complete item of the buffered bytes; an error ends the stream.
    tl::expected<void, ScrcpyError> feed(QByteArrayView chunk);

private:
    enum class Stage { name, codec, packets };

    tl::expected<bool, ScrcpyError> step();
    bool readName();
    tl::expected<bool, ScrcpyError> readCodec();
    tl::expected<bool, ScrcpyError> readPacket();

    Sink m_sink;
    CodecHandler m_onCodec;
    SocketReader m_reader;
    MediaPacketReader m_packets;
    Stage m_stage = Stage::name;
};
