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
    m_image = base64.isEmpty() ? QImage() : AppIconCache::shared().icon(base64);
    emit base64Changed();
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
