#include "photoedit/EditRenderer.h"

#include "platform/picture/PictureGate.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTransform>

#include <cmath>

namespace EditRenderer {

namespace {

// Every picture is worked on as 8-bit RGB, with alpha only where the file has it.
QImage normalised(QImage image)
{
    if (image.isNull())
        return image;
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

} // namespace

DecodedPicture decode(const QByteArray &data)
{
    DecodedPicture decoded = PictureGate::decode(data);
    decoded.image = normalised(std::move(decoded.image));
    return decoded;
}

QImage rotateAndFlip(const QImage &image, int quarterTurns, bool flipH)
{
    const int turns = quarterTurns & 3;
    if (turns == 0 && !flipH)
        return image;
    QImage mirrored = flipH ? image.mirrored(true, false) : image;
    if (turns == 0)
        return mirrored;
    // Exact quarter turns: Qt moves pixels without resampling; y points down, so +90 is clockwise.
    QImage turned = mirrored.transformed(QTransform().rotate(90.0 * turns));
    return turned.isNull() ? image : turned;
}

std::optional<QRect> cropRect(const QRectF &crop, QSize size)
{
    if (crop.width() <= 0.02 || crop.height() <= 0.02)
        return std::nullopt;
    const int left = int(std::floor(crop.left() * size.width()));
    const int top = int(std::floor(crop.top() * size.height()));
    const int right = int(std::ceil(crop.right() * size.width()));
    const int bottom = int(std::ceil(crop.bottom() * size.height()));
    const QRect rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), size));
    if (rect.isEmpty())
        return std::nullopt;
    return rect;
}

QImage apply(const QImage &image, const PhotoEdit &edit)
{
    QImage result = rotateAndFlip(image, edit.quarterTurns, edit.flipH);
    if (edit.crop) {
        if (const std::optional<QRect> rect = cropRect(*edit.crop, result.size())) {
            QImage cropped = result.copy(*rect);
            if (!cropped.isNull())
                result = std::move(cropped);
        }
    }
    return result;
}

bool writePng(const QImage &image, QIODevice *device)
{
    QImageWriter writer(device, "png");
    // zlib's fastest level: a 12 MP photo encodes in well under a second, losslessly all the same.
    writer.setCompression(1);
    return !image.isNull() && writer.write(image);
}

std::optional<QByteArray> encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePng(image, &buffer))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> renderEdit(const QByteArray &data, const PhotoEdit &edit)
{
    const QImage image = decode(data).image;
    if (image.isNull())
        return std::nullopt;
    return encodePng(apply(image, edit));
}

QImage displayCopy(const QImage &image, int longSide)
{
    if (image.width() <= longSide && image.height() <= longSide)
        return image;
    return image.scaled(longSide, longSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace EditRenderer
