#pragma once

#include "scrcpy/ScrcpyError.h"
#include "scrcpy/ScrcpyProtocol.h"
#include "scrcpy/SocketReader.h"

#include <tl/expected.hpp>

// The 12-byte header and payload packets shared by the video and audio sockets.
class MediaPacketReader
{
public:
    struct Packet {
        ScrcpyProtocol::PacketHeader header;
        QByteArray payload;
    };

    // label names the stream in the error about an oversized packet.
    MediaPacketReader(quint32 maxPayload, const QString &label);

    // The next complete packet, nothing while bytes are missing, or an error for a packet
    // above the limit (its payload is never taken for the next header).
    tl::expected<std::optional<Packet>, ScrcpyError> next(SocketReader &reader);

private:
    quint32 m_maxPayload;
    QString m_label;
    std::optional<ScrcpyProtocol::MediaHeader> m_pendingMedia;
};

// Runs step until it reports no progress (false) or an error.
template <typename Step> tl::expected<void, ScrcpyError> runUntilStalled(Step step)
{
    for (;;) {
        const tl::expected<bool, ScrcpyError> progressed = step();
        if (!progressed)
            return tl::make_unexpected(progressed.error());
        if (!*progressed)
            return {};
    }
}
