/*
 * Builds boxes as byte arrays from the inside out: a finished box is passed as part of the body of
 * the next.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

// Writing ISO media boxes (HEIF files) in the test.
namespace IsoBoxes {

inline QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray box(const char *type, const QByteArray &body)
{
    // The size counts the 8 header bytes too, so an empty body gives 8.
    return bigEndian32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

inline QByteArray fullBox(const char *type, quint8 version, const QByteArray &body, quint32 flags = 0)
{
    // The version takes the top byte, the flags the lower 24 bits.
    return box(type, bigEndian32((quint32(version) << 24) | flags) + body);
}

} // namespace IsoBoxes
