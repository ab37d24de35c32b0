#include "platform/PhonePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace PhonePicture {

namespace {

bool exceeds(QSize size, QSize fit)
{
    return fit.isValid() && (size.width() > fit.width() || size.height() > fit.height());
}

} // namespace

bool exceedsMaxPixels(QSize size)
{
    return size.isEmpty() || qint64(size.width()) * size.height() > maxPixels;
}

QImage read(QIODevice *device, QSize fit)
{
    QImageReader reader(device);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && exceedsMaxPixels(stored))
        return {};
    // Decoders that can (JPEG) then never hold the full-size picture.
    if (stored.isValid() && exceeds(stored, fit))
        reader.setScaledSize(stored.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull() || exceedsMaxPixels(image.size()))
        return {};
    // A GIF's frame may be larger than its header says, and a turned picture may not fit.
    if (exceeds(image.size(), fit))
        image = image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decode(const QByteArray &bytes, QSize fit)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, fit);
}

QImage fromBase64(const QString &base64, QSize fit)
{
    // Characters outside Latin-1 become '?', which fails the decoding.
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return decode(decoded.decoded, fit);
}

} // namespace PhonePicture
