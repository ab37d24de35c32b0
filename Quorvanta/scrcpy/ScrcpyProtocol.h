#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

// Pure parsers of the scrcpy server's socket formats. Every integer is big-endian.
namespace ScrcpyProtocol {

enum class Codec : quint32 {
    h264 = 0x68323634,
    h265 = 0x68323635,
    av1 = 0x00617631,
};

// The raw audio codec this client asks for and plays.
inline constexpr quint32 rawAudioCodecId = 0x00726177;
inline constexpr qsizetype deviceNameLength = 64;
inline constexpr qsizetype codecIdLength = 4;
inline constexpr qsizetype headerLength = 12;
inline constexpr quint32 maxVideoPayload = 0x3FFFFFF;
inline constexpr quint32 maxAudioPayload = 0xFFFFFF;
// The server cuts the clipboard it reports to this many bytes.
inline constexpr quint32 maxDeviceClipboardLength = 262139;

struct SessionHeader {
    quint32 width = 0;
    quint32 height = 0;
};

struct MediaHeader {
    bool isConfig = false;
    bool isKeyFrame = false;
    quint64 presentationTime = 0;
    quint32 size = 0;
};

using PacketHeader = std::variant<SessionHeader, MediaHeader>;

quint16 readUInt16BE(QByteArrayView bytes, qsizetype offset);
quint32 readUInt32BE(QByteArrayView bytes, qsizetype offset);
quint64 readUInt64BE(QByteArrayView bytes, qsizetype offset);
std::optional<Codec> codec(QByteArrayView bytes);
QString codecName(Codec codec);
std::optional<PacketHeader> parseHeader(QByteArrayView bytes);
// Text before the first zero byte of the 64-byte name field.
QString deviceName(QByteArrayView field);
// NAL units of an Annex-B byte stream, without their start codes.
QList<QByteArrayView> splitAnnexB(QByteArrayView bytes);

} // namespace ScrcpyProtocol
