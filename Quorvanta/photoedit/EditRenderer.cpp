#include "photoedit/EditRenderer.h"

#include "photoedit/EditMapping.h"
#include "platform/picture/PictureGate.h"

#include <QBuffer>
#include <QImageWriter>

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
    const QImage source = normalised(image);
    const EditMapping mapping(source.size(), edit.quarterTurns, edit.flipH);
    QRect kept(QPoint(0, 0), mapping.editedSize());
    if (edit.crop)
        kept = cropRect(*edit.crop, kept.size()).value_or(kept);
    if (mapping.keepsPlaces())
        return kept.size() == source.size() ? source : source.copy(kept);
    // The edited picture is filled straight from the source, so a large photo is never held a
    // third time on the way (turned, then cut).
    QImage edited(kept.size(), source.format());
    if (!edited.isNull())
        mapping.fill(source, kept.topLeft(), edited);
    return edited;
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
