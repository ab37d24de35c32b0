/*
 * Turns picture bytes or Base64 text from the phone into images; both ways end in
 * PictureGate::decode.
 */
#include "platform/PhonePicture.h"

#include "platform/picture/PictureGate.h"

namespace PhonePicture {

QImage decode(const QByteArray &bytes, QSize fit)
{
    return PictureGate::decode(bytes, fit).image;
}

std::optional<QByteArray> bytesFromBase64(const QString &base64)
{
    // Characters outside Latin-1 become '?', which fails the decoding.
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // With the abort option one bad character fails the whole text; by default it would be
    // skipped.
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

QImage fromBase64(const QString &base64, QSize fit)
{
    const std::optional<QByteArray> bytes = bytesFromBase64(base64);
    // Undecodable text gives a null image without reaching the gate.
    return bytes ? decode(*bytes, fit) : QImage();
}

} // namespace PhonePicture
