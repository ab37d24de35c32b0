/*
 * Names a cached copy by its path's hash: "a" gives 5381 * 33 + 97, so 177670.img.
 */
#include "gallery/GalleryCacheKey.h"

#include <QList>

quint64 galleryCacheKey(const QString &path)
{
    quint64 hash = 5381;
    for (const char32_t scalar : path.toUcs4())
        hash = hash * 33 + scalar;
    return hash;
}

QString galleryCacheFileName(const QString &path)
{
    return QString::number(galleryCacheKey(path)) + QStringLiteral(".img");
}
