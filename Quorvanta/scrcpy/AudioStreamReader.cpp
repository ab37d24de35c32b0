/*
 * Parses the audio socket's byte stream in stages: feed appends a chunk and runs step until it
 * stalls, readCodec consumes the codec id once, and readPacket then passes media packets to the
 * sink. The stage is kept between calls, so a codec id split over two chunks is read when the
 * second arrives.
 */
#include "scrcpy/AudioStreamReader.h"

using namespace ScrcpyProtocol;

AudioStreamReader::AudioStreamReader(Sink sink)
    : m_sink(std::move(sink)), m_packets(maxAudioPayload, QStringLiteral("오디오"))
{
}

tl::expected<void, ScrcpyError> AudioStreamReader::feed(QByteArrayView chunk)
{
    if (isFinished())
        return {};
    m_reader.append(chunk);
    auto result = runUntilStalled([this] { return step(); });
    // The error is returned once; later chunks are then dropped and reported as success.
    if (!result)
        m_stage = Stage::finished;
    return result;
}

tl::expected<bool, ScrcpyError> AudioStreamReader::step()
{
    switch (m_stage) {
    case Stage::codec:
        return readCodec();
    case Stage::packets:
        return readPacket();
    case Stage::finished:
        return false;
    }
    return false;
}

tl::expected<bool, ScrcpyError> AudioStreamReader::readCodec()
{
    const auto bytes = m_reader.read(codecIdLength);
    if (!bytes)
        return false;
    const quint32 codecId = readUInt32BE(*bytes, 0);
    // 0: the phone cannot capture audio; 1: the server's audio configuration failed.
    if (codecId == 0 || codecId == 1) {
        m_stage = Stage::finished;
        return false;
    }
    // Only raw PCM was asked for and can be played.
    if (codecId != rawAudioCodecId) {
        m_stage = Stage::finished;
        return tl::make_unexpected(ScrcpyError::unsupportedCodec(codecId));
    }
    m_stage = Stage::packets;
    m_sink(ScrcpyEvent::audioCodec(codecId));
    return true;
}

tl::expected<bool, ScrcpyError> AudioStreamReader::readPacket()
{
    auto packet = m_packets.next(m_reader);
    if (!packet)
        return tl::make_unexpected(packet.error());
    if (!*packet)
        return false;
    // Other header kinds and empty payloads are consumed without an event, yet still return true
    // so that parsing goes on.
    if (const auto *media = std::get_if<MediaHeader>(&(*packet)->header); media && !(*packet)->payload.isEmpty())
        m_sink(ScrcpyEvent::audioPacket(media->isConfig, std::move((*packet)->payload)));
    return true;
}
