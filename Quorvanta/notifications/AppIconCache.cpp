#include "notifications/AppIconCache.h"

#include "platform/PhonePicture.h"

#include <QCryptographicHash>

AppIconCache &AppIconCache::shared()
{
    static AppIconCache cache;
    return cache;
}

QImage AppIconCache::icon(const QString &base64)
{
    const QByteArray id = QCryptographicHash::hash(base64.toUtf8(), QCryptographicHash::Sha1);
    if (const QImage *known = m_icons.object(id))
        return *known;
    QImage image = PhonePicture::fromBase64(base64, PhonePicture::iconFit);
    // An empty image still costs its entry's upkeep.
    m_icons.insert(id, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}
