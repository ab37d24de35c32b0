#include "platform/picture/PictureGate.h"

#include "platform/Log.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureDecoderPool.h"

#include <QFile>

namespace PictureGate {

DecodedPicture decode(const QByteArray &bytes, QSize fit)
{
    DecodedPicture decoded = bytes.isEmpty() ? DecodedPicture::refused(QStringLiteral("no bytes"))
                                             : PictureDecoderPool::shared().decode(bytes, fit);
    if (decoded.image.isNull())
        qCWarning(Log::app()).noquote() << "picture not decoded:" << decoded.refusal;
    return decoded;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size > PictureBudget::largestFile) {
        qCWarning(Log::app()).noquote() << "picture not read: a file of" << size << "bytes";
        return std::nullopt;
    }
    // The size read was checked: a file that grows meanwhile is read no further. (A read of the
    // limit itself would allocate all of it up front.)
    return file.read(size);
}

} // namespace PictureGate
