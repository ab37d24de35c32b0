#include "ui/ImageThumbnail.h"

#include "ui/HeifImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

namespace ImageThumbnail {

QImage image(const QString &filePath, qreal maxPixel)
{
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return HeifImage::isHeif(filePath) ? HeifImage::read(filePath, maxPixel) : QImage();
    // Turning the picture upright does not change its longer side, so the scale is known before
    // decoding; decoders that can (JPEG) then never hold the full-size photo in memory.
    const qreal longerSide = std::max(stored.width(), stored.height());
    if (longerSide > maxPixel) {
        const qreal scale = maxPixel / longerSide;
        reader.setScaledSize(QSize(qMax(1, qRound(stored.width() * scale)), qMax(1, qRound(stored.height() * scale))));
    }
    return reader.read();
}

std::optional<QByteArray> make(const QString &filePath, qreal maxPixel)
{
    const QImage thumbnail = image(filePath, maxPixel);
    if (thumbnail.isNull())
        return std::nullopt;

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

QCoro::Task<std::optional<QByteArray>> data(QString filePath, qreal maxPixel)
{
    co_return co_await QtConcurrent::run(make, filePath, maxPixel);
}

} // namespace ImageThumbnail
