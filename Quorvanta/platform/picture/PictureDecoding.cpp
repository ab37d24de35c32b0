/*
 * Chooses a decoder by looking at the bytes themselves, with Qt's readers for whatever is neither
 * JPEG nor HEIF, then brings the decoded picture into one pixel form. A refusal has a null image
 * and skips that second step.
 */
#include "platform/picture/PictureDecoding.h"

#include "platform/picture/HeifPicture.h"
#include "platform/picture/JpegDecoder.h"
#include "platform/picture/JpegPicture.h"
#include "platform/picture/QtPicture.h"

#include <QColorSpace>

namespace PictureDecoding {

namespace {

DecodedPicture decodeByFormat(const QByteArray &bytes, QSize fit, QSize shown)
{
    if (bytes.isEmpty())
        return DecodedPicture::refused(QStringLiteral("no bytes"));
    if (JpegDecoder::isJpeg(bytes))
        return JpegPicture::decode(bytes, fit);
    if (HeifPicture::isHeif(bytes))
        return HeifPicture::decode(bytes, fit, shown);
    return QtPicture::decode(bytes, fit);
}

// One pixel layout for every caller, so pictures cross between processes as plain pixels.
QImage inSharedForm(QImage image)
{
    // Follows the format's alpha channel, not the pixels: a fully opaque picture in an alpha
    // format stays ARGB.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    // A picture without a valid colour space keeps its pixel values, which then count as sRGB.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    // The tag is dropped once the values are sRGB.
    image.setColorSpace(QColorSpace());
    return image;
}

} // namespace

DecodedPicture decode(const QByteArray &bytes, QSize fit, QSize shown)
{
    DecodedPicture decoded = decodeByFormat(bytes, fit, shown);
    if (!decoded.image.isNull())
        decoded.image = inSharedForm(std::move(decoded.image));
    return decoded;
}

} // namespace PictureDecoding
