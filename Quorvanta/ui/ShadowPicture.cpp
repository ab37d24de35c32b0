/*
 * Draws a filled rounded rectangle on a transparent image, blurs it and keeps the result under a
 * key made of all the arguments. A later call with the same arguments gets the kept image, which
 * shares its pixels and its cacheKey with the first one until either is modified.
 */
#include "ui/ShadowPicture.h"

#include <QCache>
#include <QPainter>

QT_BEGIN_NAMESPACE
// Qt's own blur (the one its blur and drop-shadow effects use), exported by Qt Widgets.
Q_DECL_IMPORT void qt_blurImage(QImage &blurImage, qreal radius, bool quality, int transposed);
QT_END_NAMESPACE

namespace ShadowPicture {
namespace {

QCache<QString, QImage> &pictures()
{
    // Pictures of a few hundred kilobytes at most; the cost counts kilobytes.
    static QCache<QString, QImage> cache(4096);
    return cache;
}

} // namespace

QImage roundedRect(const QSizeF &size, qreal radius, qreal blur, const QColor &colour, qreal scale)
{
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(radius)
                            .arg(blur)
                            .arg(colour.rgba())
                            .arg(scale);
    if (const QImage *kept = pictures().object(key))
        return *kept;

    const qreal margin = blur;
    // Scale 2, blur 6 and a 33 x 33 shape give (33 + 12) * 2 = 90 pixels a side. A rounded-down
    // size of zero is raised to one pixel.
    const QSize pixels = (QSizeF(size.width() + 2 * margin, size.height() + 2 * margin) * scale).toSize();
    QImage picture(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(QPointF(margin, margin), size), radius, radius);
    }
    qt_blurImage(picture, 2 * blur * scale, true, 0);
    picture.setDevicePixelRatio(scale);
    // The added 1 keeps pictures under a kilobyte from costing nothing. The cache may drop an
    // entry at once, so the local copy is returned.
    pictures().insert(key, new QImage(picture), int(picture.sizeInBytes() / 1024) + 1);
    return picture;
}

} // namespace ShadowPicture
