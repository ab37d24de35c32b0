#include "platform/picture/PictureGate.h"

#include "platform/Log.h"
#include "platform/picture/HeifPicture.h"
#include "platform/picture/JpegDecoder.h"
#include "platform/picture/JpegPicture.h"
#include "platform/picture/QtPicture.h"

namespace PictureGate {

namespace {

DecodedPicture decodeByFormat(const QByteArray &bytes, QSize fit)
{
    if (bytes.isEmpty())
        return DecodedPicture::refused(QStringLiteral("no bytes"));
    if (JpegDecoder::isJpeg(bytes))
        return JpegPicture::decode(bytes, fit);
    if (HeifPicture::isHeif(bytes))
        return HeifPicture::decode(bytes, fit);
    return QtPicture::decode(bytes, fit);
}

} // namespace

DecodedPicture decode(const QByteArray &bytes, QSize fit)
{
    DecodedPicture decoded = decodeByFormat(bytes, fit);
    if (decoded.image.isNull())
        qCWarning(Log::app()).noquote() << "picture not decoded:" << decoded.refusal;
    return decoded;
}

} // namespace PictureGate
