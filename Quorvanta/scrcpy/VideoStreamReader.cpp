/*
 * Turns the bytes of the video socket into events for the sink, however the chunks cut them.
 * feed() buffers a chunk and runs step() until too few bytes are left or an error comes up.
 * m_stage moves from name to codec to packets and never back, so each feed() resumes where the
 * last one stopped.
 */
#include "scrcpy/VideoStreamReader.h"

#include "platform/Log.h"

using namespace ScrcpyProtocol;

VideoStreamReader::VideoStreamReader(Sink sink, CodecHandler onCodec)
    : m_sink(std::move(sink)), m_onCodec(std::move(onCodec)),
      m_packets(maxVideoPayload, QStringLiteral("영상"))
{
}

tl::expected<void, ScrcpyError> VideoStreamReader::feed(QByteArrayView chunk)
{
    m_reader.append(chunk);
    return runUntilStalled([this] { return step(); });
}

tl::expected<bool, ScrcpyError> VideoStreamReader::step()
{
    switch (m_stage) {
    case Stage::name:
        return readName();
    case Stage::codec:
        return readCodec();
    case Stage::packets:
        return readPacket();
    }
    return false;
}

bool VideoStreamReader::readName()
{
    // A short read consumes nothing, so the same field is tried again from its first byte after
    // the next chunk.
    const auto field = m_reader.read(deviceNameLength);
    if (!field)
        return false;
    qCInfo(Log::scrcpy(), "device meta: %s", qUtf8Printable(deviceName(*field)));
    m_stage = Stage::codec;
    return true;
}

tl::expected<bool, ScrcpyError> VideoStreamReader::readCodec()
{
    const auto bytes = m_reader.read(codecIdLength);
    if (!bytes)
        return false;
    const auto videoCodec = codec(*bytes);
    // The server was asked for H.264, the only stream the decoder reads.
    if (videoCodec != Codec::h264)
        return tl::make_unexpected(ScrcpyError::unsupportedCodec(readUInt32BE(*bytes, 0)));
    qCInfo(Log::scrcpy(), "video codec: %s", qUtf8Printable(codecName(*videoCodec)));
    m_stage = Stage::packets;
    if (m_onCodec)
        m_onCodec(*videoCodec);
    return true;
}

tl::expected<bool, ScrcpyError> VideoStreamReader::readPacket()
{
    auto packet = m_packets.next(m_reader);
    if (!packet)
        return tl::make_unexpected(packet.error());
    // An empty optional inside a successful result means that the packet is still incomplete,
    // which is no error.
    if (!*packet)
        return false;
    if (const auto *session = std::get_if<SessionHeader>(&(*packet)->header)) {
        m_sink(ScrcpyEvent::dimensions(session->width, session->height));
    } else if (!(*packet)->payload.isEmpty()) {
        // A packet that is not a session header must hold a MediaHeader, or std::get throws. One
        // with an empty payload is passed over without an event, and parsing goes on.
        const auto &media = std::get<MediaHeader>((*packet)->header);
        m_sink(ScrcpyEvent::frame({media.isConfig, media.isKeyFrame, std::move((*packet)->payload)}));
    }
    return true;
}
