#include "gallery/GalleryCacheCopy.h"

#include "adb/ADBManager.h"
#include "gallery/GalleryCacheKey.h"
#include "gallery/LocalFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GalleryCacheCopy {

QString pathIn(const QString &cacheDir, const QString &remote)
{
    return QDir(cacheDir).filePath(galleryCacheFileName(remote));
}

QCoro::Task<std::optional<QString>> ensure(ADBManager &adb, QString cacheDir, QString serial, QString remote,
                                           std::optional<std::chrono::milliseconds> deadline)
{
    const QString target = pathIn(cacheDir, remote);
    if (QFileInfo::exists(target))
        co_return target;
    const QString temporary = LocalFiles::makeTemporaryFile(cacheDir, QStringLiteral(".pull-"));
    if (temporary.isEmpty())
        co_return std::nullopt;
    const auto pulled = co_await adb.pull(serial, remote, temporary, deadline);
    // Another load may have placed the same copy meanwhile.
    const bool placed = pulled && (QFile::rename(temporary, target) || QFileInfo::exists(target));
    QFile::remove(temporary);
    if (!placed)
        co_return std::nullopt;
    co_return target;
}

} // namespace GalleryCacheCopy
