/*
 * Paints an image scaled to cover the item and clipped to rounded corners. The setters store a
 * changed value, signal it and ask for a repaint; paint then has filledPart work out which part of
 * the image to draw.
 */
#include "home/ScreenPicture.h"

#include <QPainter>
#include <QPainterPath>

ScreenPicture::ScreenPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ScreenPicture::setImage(const QImage &image)
{
    // Copies that share their data have the same key, so no pixels are compared; an equal picture
    // loaded separately counts as new.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    emit imageChanged();
    update();
}

void ScreenPicture::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

QRectF ScreenPicture::filledPart(const QSizeF &picture, const QSizeF &target)
{
    if (picture.isEmpty() || target.isEmpty())
        return {};
    // The larger ratio covers both sides: 400x300 into 100x100 gives a scale of 1/3, so 300x300 of
    // the picture shows, starting at x 50, y 0.
    const qreal scale = std::max(target.width() / picture.width(), target.height() / picture.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
}

void ScreenPicture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF target = boundingRect();
    QPainterPath rounded;
    rounded.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded);
    painter->drawImage(target, m_image, filledPart(m_image.size(), target.size()));
}
