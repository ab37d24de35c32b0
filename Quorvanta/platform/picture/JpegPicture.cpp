#include "platform/picture/JpegPicture.h"

#include "platform/picture/JpegDecoder.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureColourSpace.h"
#include "platform/picture/PictureFit.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>

namespace JpegPicture {

namespace {

// libjpeg's buffers besides the whole-picture ones: a few rows of each component, as wide as the
// picture.
constexpr qint64 workingBytes = 32LL * 1024 * 1024;

QImageIOHandler::Transformations orientationOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's reader reads the EXIF orientation from the header without decoding the picture.
    return QImageReader(&buffer, "jpeg").transformation();
}

bool covers(QSize size, QSize wanted)
{
    return size.width() >= wanted.width() && size.height() >= wanted.height();
}

} // namespace

DecodedPicture decode(const QByteArray &bytes, QSize fit)
{
    const QImageIOHandler::Transformations transformation = orientationOf(bytes);
    const bool sideways = transformation & QImageIOHandler::TransformationRotate90;
    std::optional<JpegDecoder> decoder(std::in_place, bytes);
    if (!decoder->readHeader())
        return DecodedPicture::refused(QStringLiteral("no JPEG libjpeg reads"));
    const QSize stored = decoder->storedSize();
    const QSize upright = sideways ? stored.transposed() : stored;
    const QSize target = PictureFit::largestWithin(PictureFit::within(upright, fit), PictureBudget::largestPicture);
    const QSize storedTarget = sideways ? target.transposed() : target;
    const qint64 libraryBytes = decoder->wholePictureBytes() + workingBytes;
    // libjpeg's buffers and the picture, placed upright as it is decoded; then the copy shrunk to
    // the target when the picture is larger.
    const auto peakOf = [&](QSize output) {
        const QSize fitted = PictureFit::within(output, storedTarget);
        return PictureFit::bytesOf(output) + libraryBytes + (fitted == output ? 0 : PictureFit::bytesOf(fitted));
    };
    // The smallest eighth that covers the target, or the largest that fits when none does.
    int eighths = 0;
    for (int candidate = 8; candidate >= 1; --candidate) {
        const QSize output = decoder->outputSize(candidate);
        if (output.isEmpty() || PictureFit::bytesOf(output) > PictureBudget::largestPicture
            || peakOf(output) > PictureBudget::perDecode)
            continue;
        if (eighths && !covers(output, storedTarget))
            break;
        eighths = candidate;
    }
    if (!eighths)
        return DecodedPicture::refused(QStringLiteral("JPEG of %1x%2 needs %3 MB to decode, %4 MB of it for its coefficients")
                                           .arg(stored.width())
                                           .arg(stored.height())
                                           .arg(peakOf(decoder->outputSize(1)) >> 20)
                                           .arg(libraryBytes >> 20),
                                       upright);
    QImage decoded = decoder->decode(eighths, libraryBytes, transformation);
    // A CMYK profile describes the inks, which are turned into RGB as they are.
    if (const QColorSpace profile = PictureColourSpace::fromIcc(decoder->iccProfile()); profile.isValid() && !decoded.isNull())
        decoded.setColorSpace(profile);
    // libjpeg's buffers go before the picture is shrunk.
    decoder.reset();
    if (decoded.isNull())
        return DecodedPicture::refused(QStringLiteral("libjpeg could not decode the picture"), upright);
    return {PictureFit::shrunk(std::move(decoded), fit), upright, {}};
}

} // namespace JpegPicture
