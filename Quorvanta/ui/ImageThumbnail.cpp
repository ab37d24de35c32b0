/*
 * Turns an image file into a small PNG in memory: `data` runs `make` on a thread pool, and `make`
 * encodes what `image` decodes.
 */
#include "ui/ImageThumbnail.h"

#include "platform/picture/PictureGate.h"

#include <QBuffer>
#include <QImage>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

namespace ImageThumbnail {

QImage image(const QString &filePath, qreal maxPixel)
{
    // A fraction such as 0.5 truncates to 0, so the side is raised to at least 1.
    const int side = qMax(1, int(maxPixel));
    return PictureGate::decodeFile(filePath, QSize(side, side)).image;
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
