#include "platform/PhonePicture.h"

#include "platform/picture/PictureGate.h"

namespace PhonePicture {

QImage decode(const QByteArray &bytes, QSize fit)
{
    return PictureGate::decode(bytes, fit).image;
}

QImage fromBase64(const QString &base64, QSize fit)
{
    // Characters outside Latin-1 become '?', which fails the decoding.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return decode(decoded.decoded, fit);
}

} // namespace PhonePicture
