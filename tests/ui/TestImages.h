#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>

// A small single-colour PNG as Base64 text, as the phone sends contact photos.
inline QString pngBase64(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}
