/*
 * Gives each drag a folder of its own under the cache folder and removes old ones by age.
 * makeDragFolder() and sweepDragFolders() both go through dragRoot(), so the root is in place
 * before anything is created or swept.
 */
#include "files/PrivateFolders.h"

#include "platform/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

namespace PrivateFolders {

namespace {

constexpr auto dragPrefix = "quorvanta-drag-";

} // namespace

tl::expected<QString, QString> dragRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return tl::unexpected(QStringLiteral("no cache folder"));
    const QString root = QDir(cache).filePath(QStringLiteral("drag"));
    return PrivateFolder::make(root).map([&] { return root; });
}

tl::expected<QString, QString> makeDragFolder()
{
    const auto root = dragRoot();
    if (!root)
        return root;
    removeOlderThan(*root, dragFolderLifetime);
    const QString folder = QDir(*root).filePath(
        QLatin1String(dragPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    return PrivateFolder::make(folder, true).map([&] { return folder; });
}

void sweepDragFolders()
{
    if (const auto root = dragRoot())
        removeOlderThan(*root, dragFolderLifetime);
}

void removeOlderThan(const QString &root, std::chrono::seconds age)
{
    // With an age of one hour, at 12:00 a folder last changed at 10:59 goes and one from exactly
    // 11:00 stays.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const QFileInfoList folders = QDir(root).entryInfoList({QLatin1String(dragPrefix) + QLatin1Char('*')},
                                                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        // Links are passed over, since removing recursively through one would empty a folder
        // elsewhere.
        if (!folder.isSymLink() && folder.lastModified().toUTC() < limit)
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace PrivateFolders
