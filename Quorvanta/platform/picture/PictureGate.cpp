/*
 * Passes pictures to the shared decoder pool and logs those that come back without an image. Bytes
 * go straight to the pool, while files go through the shared cache, which is given a way to
 * decode. Reading a file's bytes is separate and decodes nothing.
 */
#include "platform/picture/PictureGate.h"

#include "platform/Log.h"
#include "platform/picture/DecodedPictureCache.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureDecoderPool.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace PictureGate {

namespace {

DecodedPicture logged(DecodedPicture decoded)
{
    if (decoded.image.isNull())
        qCWarning(Log::app()).noquote() << "picture not decoded:" << decoded.refusal;
    return decoded;
}

} // namespace

DecodedPicture decode(const QByteArray &bytes, QSize fit)
{
    return logged(bytes.isEmpty() ? DecodedPicture::refused(QStringLiteral("no bytes"))
                                  : PictureDecoderPool::shared().decode(bytes, fit));
}

DecodedPicture decodeFile(const QString &path, QSize fit)
{
    // The checks, the identity and the decode all use this one descriptor, so they concern the
    // same file even if the path is replaced meanwhile.
    const UniqueFd file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status{};
    if (!file.isValid() || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return logged(DecodedPicture::refused(QStringLiteral("no picture file to read")));
    if (status.st_size > PictureBudget::largestFile)
        return logged(DecodedPicture::refused(QStringLiteral("a file of %1 bytes").arg(status.st_size)));
    // The lambda borrows the descriptor, so it may run only until this function returns. The cache
    // chooses the size to decode at, which need not be fit.
    return logged(DecodedPictureCache::shared().fitted(PictureIdentity::of(status), fit, [&file](QSize decodeAt, QSize shown) {
        return PictureDecoderPool::pictureOf(PictureDecoderPool::shared().tryDecode(file.get(), decodeAt, shown));
    }));
}

// An empty file gives an empty array, not nullopt.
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
