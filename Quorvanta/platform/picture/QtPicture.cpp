#include "platform/picture/QtPicture.h"

#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureFit.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace QtPicture {

DecodedPicture decode(const QByteArray &bytes, QSize fit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!reader.canRead() || stored.isEmpty())
        return DecodedPicture::refused(QStringLiteral("no picture whose header Qt reads"));
    const bool sideways = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = sideways ? stored.transposed() : stored;
    const QSize target = PictureFit::largestWithin(PictureFit::within(upright, fit), PictureBudget::largestPicture);
    // Most of Qt's readers decode the whole picture (a wide one in up to 8 bytes a pixel) before
    // they scale it; turning it and shrinking it to fit make two more.
    const qint64 pixelBytes = std::max<qint64>(PictureFit::pixelBytes, QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() / 8);
    const qint64 whole = qint64(stored.width()) * stored.height() * pixelBytes;
    const qint64 peak = 2 * whole + PictureFit::bytesOf(target);
    if (peak > PictureBudget::perDecode)
        return DecodedPicture::refused(
            QStringLiteral("picture of %1x%2 needs %3 MB to decode").arg(stored.width()).arg(stored.height()).arg(peak >> 20),
            upright);
    // Readers that can (SVG, say) then never make the full-size picture. Qt's PNG reader scales
    // pixels of fewer than eight bits (a palette or grey of 1, 2 or 4) as though they were bytes:
    // PNGs are shrunk once decoded.
    if (target != upright && reader.format() != "png")
        reader.setScaledSize(sideways ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull())
        return DecodedPicture::refused(QStringLiteral("Qt could not decode the picture: %1").arg(reader.errorString()), upright);
    // A GIF's frame may be larger than its header says.
    return {PictureFit::shrunk(std::move(image), fit), upright, {}};
}

} // namespace QtPicture
