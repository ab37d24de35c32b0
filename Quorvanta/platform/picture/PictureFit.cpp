#include "platform/picture/PictureFit.h"

#include "platform/picture/PictureBudget.h"

#include <cmath>

namespace PictureFit {

QSize within(QSize size, QSize fit)
{
    if (!fit.isValid() || (size.width() <= fit.width() && size.height() <= fit.height()))
        return size;
    return size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize largestWithin(QSize size, qint64 bytes)
{
    if (bytesOf(size) <= bytes)
        return size;
    const double scale = std::sqrt(double(bytes) / double(bytesOf(size)));
    return QSize(int(size.width() * scale), int(size.height() * scale)).expandedTo(QSize(1, 1));
}

QImage shrunk(QImage image, QSize fit)
{
    const QSize fitted = largestWithin(within(image.size(), fit), PictureBudget::largestPicture);
    if (image.isNull() || fitted == image.size())
        return image;
    // Qt's smooth scaling of a 1-bit picture, a palette with transparency or 16-bit RGBA gives
    // wrong colours and alpha: the picture is scaled in the form it is shown in.
    const QImage::Format shown = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != shown)
        image.convertTo(shown);
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace PictureFit
