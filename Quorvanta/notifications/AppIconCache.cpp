/*
 * Turns Base64 icon text into images, looking first among the kept icons, then among the decodes
 * under way, and only then starting a new one on a worker thread. A finished decode moves from the
 * second table to the first.
 */
#include "notifications/AppIconCache.h"

#include "platform/PhonePicture.h"

#include <QCryptographicHash>
#include <QtConcurrent>

AppIconCache &AppIconCache::shared()
{
    static AppIconCache cache;
    return cache;
}

QFuture<QImage> AppIconCache::icon(const QString &base64)
{
    // A 20-byte digest is the key, so neither table is keyed by the long icon text.
    const QByteArray id = QCryptographicHash::hash(base64.toUtf8(), QCryptographicHash::Sha1);
    if (const QImage *known = m_icons.object(id))
        return QtFuture::makeReadyFuture(*known);
    if (const auto decoding = m_decoding.constFind(id); decoding != m_decoding.cend())
        return *decoding;
    QFuture<QImage> decoding = QtConcurrent::run(&PhonePicture::fromBase64, base64, PhonePicture::iconFit)
                                   .then(&m_context, [this, id](const QImage &image) {
                                       keep(id, image);
                                       return image;
                                   });
    m_decoding.insert(id, decoding);
    return decoding;
}

// The cache owns the new image and may evict others to make room; an evicted icon is decoded again
// when next asked for.
void AppIconCache::keep(const QByteArray &id, const QImage &image)
{
    m_decoding.remove(id);
    // An empty image still costs its entry's upkeep.
    m_icons.insert(id, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
}
