#include "ui/ImageThumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

namespace ImageThumbnail {

std::optional<QByteArray> make(const QString &filePath, qreal maxPixel)
{
    QImageReader reader(filePath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    const qreal longerSide = std::max(image.width(), image.height());
    QImage thumbnail = image;
    if (longerSide > maxPixel) {
        const qreal scale = maxPixel / longerSide;
        const QSize scaled(qMax(1, qRound(image.width() * scale)), qMax(1, qRound(image.height() * scale)));
        thumbnail = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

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
