/*
 * Stateless decoding of the byte layouts a scrcpy server sends. Callers pass bytes they have
 * already collected; codec and parseHeader answer with nullopt when the view is too short, while
 * the integer readers beneath them only assert their range. The text results are copies, but the
 * units from splitAnnexB are views into the caller's buffer and last only as long as it does.
 */
#include "scrcpy/ScrcpyProtocol.h"

#include <QtEndian>
#include <cstring>

namespace ScrcpyProtocol {

quint16 readUInt16BE(QByteArrayView bytes, qsizetype offset)
{
    Q_ASSERT(offset >= 0 && offset + 2 <= bytes.size());
    return qFromBigEndian<quint16>(bytes.data() + offset);
}

quint32 readUInt32BE(QByteArrayView bytes, qsizetype offset)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    return qFromBigEndian<quint32>(bytes.data() + offset);
}

quint64 readUInt64BE(QByteArrayView bytes, qsizetype offset)
{
    Q_ASSERT(offset >= 0 && offset + 8 <= bytes.size());
    return qFromBigEndian<quint64>(bytes.data() + offset);
}

std::optional<Codec> codec(QByteArrayView bytes)
{
    if (bytes.size() < codecIdLength)
        return std::nullopt;
    // The cast is reached for listed ids alone: bytes 68 32 36 34 read as 0x68323634 and give
    // h264.
    switch (const quint32 value = readUInt32BE(bytes, 0)) {
    case quint32(Codec::h264):
    case quint32(Codec::h265):
    case quint32(Codec::av1):
        return Codec(value);
    default:
        return std::nullopt;
    }
}

QString codecName(Codec codec)
{
    switch (codec) {
    case Codec::h264:
        return QStringLiteral("h264");
    case Codec::h265:
        return QStringLiteral("h265");
    case Codec::av1:
        return QStringLiteral("av1");
    }
    return {};
}

std::optional<PacketHeader> parseHeader(QByteArrayView bytes)
{
    if (bytes.size() < headerLength)
        return std::nullopt;
    const quint64 flagsAndTime = readUInt64BE(bytes, 0);
    constexpr quint64 sessionBit = quint64(1) << 63;
    constexpr quint64 configBit = quint64(1) << 62;
    constexpr quint64 keyFrameBit = quint64(1) << 61;
    // The top bit picks the layout. A session header keeps its width in bytes 4 to 7, which in a
    // media header are the low half of the time.
    if (flagsAndTime & sessionBit)
        return SessionHeader{readUInt32BE(bytes, 4), readUInt32BE(bytes, 8)};
    // keyFrameBit - 1 masks bits 0 to 60, so a first word of 0x2000000000000005 is a key frame at
    // time 5.
    return MediaHeader{(flagsAndTime & configBit) != 0, (flagsAndTime & keyFrameBit) != 0,
                       flagsAndTime & (keyFrameBit - 1), readUInt32BE(bytes, 8)};
}

QString deviceName(QByteArrayView field)
{
    const qsizetype zero = field.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? field : field.first(zero));
}

namespace {

// Length of the start code at position i (3 or 4), or 0 when none begins there.
qsizetype startCodeLength(const char *data, qsizetype size, qsizetype i)
{
    if (i + 3 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
        return 3;
    // The scan meets the first zero of a 4-byte code before the 3-byte code inside it, so that
    // zero is not left on the previous unit.
    if (i + 4 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1)
        return 4;
    return 0;
}

// Position of the next start code at or after from, or size when there is none.
qsizetype nextStartCode(const char *data, qsizetype size, qsizetype from)
{
    qsizetype i = from;
    while (i + 3 <= size) {
        // A start code has a zero at i + 1 or i + 2; skip ahead until a zero shows up.
        const void *zero = std::memchr(data + i, 0, size_t(size - i));
        if (!zero)
            return size;
        i = static_cast<const char *>(zero) - data;
        if (startCodeLength(data, size, i))
            return i;
        ++i;
    }
    return size;
}

} // namespace

QList<QByteArrayView> splitAnnexB(QByteArrayView bytes)
{
    QList<QByteArrayView> units;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype position = nextStartCode(data, size, 0);
    while (position < size) {
        // For 00 00 01 67 00 00 00 01 68 the units are bytes 3 to 4 and 8 to 9, ends excluded: 67
        // and 68. Bytes ahead of the first start code are dropped.
        const qsizetype begin = position + startCodeLength(data, size, position);
        const qsizetype end = nextStartCode(data, size, begin);
        if (end > begin)
            units.append(bytes.sliced(begin, end - begin));
        position = end;
    }
    return units;
}

} // namespace ScrcpyProtocol
