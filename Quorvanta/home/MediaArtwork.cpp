#include "home/MediaArtwork.h"

#include "home/ScreenPicture.h"
#include "ui/CircularPhoto.h"

#include <QPainter>
#include <QPainterPath>

MediaArtwork::MediaArtwork(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MediaArtwork::setBase64(const QString &base64)
{
    if (base64 == m_base64)
        return;
    m_base64 = base64;
    // A track's artwork changes a few times an hour at most: decoding here costs nothing noticeable.
    m_image = CircularPhoto::decode(base64).value_or(QImage());
    emit base64Changed();
    update();
}

void MediaArtwork::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void MediaArtwork::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF target = boundingRect();
    QPainterPath rounded;
    rounded.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(rounded);
    painter->drawImage(target, m_image, ScreenPicture::filledPart(m_image.size(), target.size()));
}
