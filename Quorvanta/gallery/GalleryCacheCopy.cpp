/*
 * Serves a phone picture from the cache folder and pulls it over adb only when the copy is absent
 * or its date differs from the phone's. The copy's own modification time is the only record of
 * which version is cached. ensure therefore stamps the temporary file before renaming it onto the
 * target, and isCurrent compares that stamp on the next call.
 */
#include "gallery/GalleryCacheCopy.h"

#include "adb/ADBManager.h"
#include "gallery/GalleryCacheKey.h"
#include "gallery/LocalFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>

namespace GalleryCacheCopy {
namespace {

bool isCurrent(const QString &copy, double phoneDate)
{
    const QFileInfo info(copy);
    if (!info.exists())
        return false;
    // Both sides are whole seconds: a phoneDate of 1700000000.4 is stamped and compared as
    // 1700000000. The test is for equality, so a picture replaced by an older one is pulled again
    // too.
    return phoneDate <= 0 || info.lastModified().toSecsSinceEpoch() == std::llround(phoneDate);
}

void stampWithPhoneDate(const QString &path, double phoneDate)
{
    if (phoneDate <= 0)
        return;
    QFile file(path);
    // setFileTime needs an open file, and ReadWrite opens it without truncating the pulled bytes.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(std::llround(phoneDate)), QFileDevice::FileModificationTime);
}

// Replaces an older copy in one step, so a reader sees either copy whole.
bool moveIntoPlace(const QString &temporary, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), error);
    return !error;
}

} // namespace

QString pathIn(const QString &cacheDir, const QString &remote)
{
    return QDir(cacheDir).filePath(galleryCacheFileName(remote));
}

QCoro::Task<std::optional<QString>> ensure(ADBManager &adb, QString cacheDir, QString serial, QString remote,
                                           double phoneDate, std::optional<std::chrono::milliseconds> deadline)
{
    const QString target = pathIn(cacheDir, remote);
    if (isCurrent(target, phoneDate))
        co_return target;
    const QString temporary = LocalFiles::makeTemporaryFile(cacheDir, QStringLiteral(".pull-"));
    if (temporary.isEmpty())
        co_return std::nullopt;
    const auto pulled = co_await adb.pull(serial, remote, temporary, deadline);
    if (pulled)
        stampWithPhoneDate(temporary, phoneDate);
    const bool placed = pulled && moveIntoPlace(temporary, target);
    // After a successful rename this name no longer exists and nothing is removed.
    QFile::remove(temporary);
    // An older copy still shows the picture while the phone cannot give the new one.
    if (!placed && !QFileInfo::exists(target))
        co_return std::nullopt;
    co_return target;
}

} // namespace GalleryCacheCopy
