/*
 * Paints an icon whose text is set as a property. A new text clears the picture at once and asks
 * the shared cache for the image, which show() then stores and repaints.
 */
#include "notifications/AppIconImage.h"

#include "notifications/AppIconCache.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerShare = 0.23;

} // namespace

AppIconImage::AppIconImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AppIconImage::setBase64(const QString &base64)
{
    if (m_base64 == base64)
        return;
    m_base64 = base64;
    emit base64Changed();
    const quint64 generation = ++m_generation;
    show({});
    if (base64.isEmpty())
        return;
    // A reply can come after the text has changed again: if it was asked for as generation 1 and
    // the counter is now 2, it is dropped.
    AppIconCache::shared().icon(base64).then(this, [this, generation](const QImage &image) {
        if (generation == m_generation)
            show(image);
    });
}

void AppIconImage::show(const QImage &image)
{
    // Read before m_image changes, since isValid() looks at that image.
    const bool wasValid = isValid();
    m_image = image;
    if (wasValid != isValid())
        emit validChanged();
    update();
}

void AppIconImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF square = boundingRect();
    const qreal radius = square.width() * cornerShare;
    QPainterPath rounded;
    rounded.addRoundedRect(square, radius, radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded);
    painter->drawImage(square, m_image);
}
