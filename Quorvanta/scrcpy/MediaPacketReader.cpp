/*
 * Cuts a buffered stream into packets, remembering a header whose payload has not fully arrived.
 */
#include "scrcpy/MediaPacketReader.h"

using namespace ScrcpyProtocol;

MediaPacketReader::MediaPacketReader(quint32 maxPayload, const QString &label)
    : m_maxPayload(maxPayload), m_label(label)
{
}

tl::expected<std::optional<MediaPacketReader::Packet>, ScrcpyError> MediaPacketReader::next(SocketReader &reader)
{
    // A pending header was already consumed by an earlier call; reading another here would take
    // payload bytes for a header.
    if (!m_pendingMedia) {
        const auto bytes = reader.read(headerLength);
        if (!bytes)
            return std::nullopt;
        const PacketHeader header = *parseHeader(*bytes);
        // Session headers have no payload and are complete at once.
        if (std::holds_alternative<SessionHeader>(header))
            return Packet{header, {}};
        const auto media = std::get<MediaHeader>(header);
        // Checked before the header is stored, so an oversized payload is never waited for.
        if (media.size > m_maxPayload)
            return tl::make_unexpected(ScrcpyError::protocolViolation(
                QStringLiteral("%1 패킷 크기 %2 바이트").arg(m_label).arg(media.size)));
        m_pendingMedia = media;
    }
    auto payload = reader.read(m_pendingMedia->size);
    if (!payload)
        return std::nullopt;
    Packet packet{*m_pendingMedia, std::move(*payload)};
    // Cleared only once the payload is taken, so the next call starts at a new header.
    m_pendingMedia.reset();
    return packet;
}
