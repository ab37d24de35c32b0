#include "notifications/AppIconImage.h"

#include "ui/CircularPhoto.h"

#include <QCache>
#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerShare = 0.23;
constexpr int cachedIcons = 200;

QImage decodedIcon(const QString &base64)
{
    // An empty image stands for text that holds none, so bad icons are not decoded again either.
    static QCache<QByteArray, QImage> cache(cachedIcons);
    const QByteArray id = QCryptographicHash::hash(base64.toUtf8(), QCryptographicHash::Sha1);
    if (const QImage *known = cache.object(id))
        return *known;
    QImage image = CircularPhoto::decode(base64).value_or(QImage());
    cache.insert(id, new QImage(image));
    return image;
}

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
    m_image = base64.isEmpty() ? QImage() : decodedIcon(base64);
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
