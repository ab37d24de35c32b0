#include "files/PrivateFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolders {

namespace {

constexpr auto dragPrefix = "quorvanta-drag-";

tl::expected<void, QString> makePrivateFolder(const QString &path, bool mustBeNew)
{
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
        return {};
    if (errno != EEXIST || mustBeNew)
        return tl::unexpected(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // An existing folder is taken only when it is ours and nobody else's.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return tl::unexpected(QStringLiteral("%1 is not a private folder").arg(path));
    return {};
}

} // namespace

tl::expected<QString, QString> dragRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return tl::unexpected(QStringLiteral("no cache folder"));
    const QString root = QDir(cache).filePath(QStringLiteral("drag"));
    return makePrivateFolder(root, false).map([&] { return root; });
}

tl::expected<QString, QString> makeDragFolder()
{
    const auto root = dragRoot();
    if (!root)
        return root;
    removeOlderThan(*root, dragFolderLifetime);
    const QString folder = QDir(*root).filePath(
        QLatin1String(dragPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    return makePrivateFolder(folder, true).map([&] { return folder; });
}

void sweepDragFolders()
{
    if (const auto root = dragRoot())
        removeOlderThan(*root, dragFolderLifetime);
}

void removeOlderThan(const QString &root, std::chrono::seconds age)
{
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const QFileInfoList folders = QDir(root).entryInfoList({QLatin1String(dragPrefix) + QLatin1Char('*')},
                                                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &folder : folders) {
        if (!folder.isSymLink() && folder.lastModified().toUTC() < limit)
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace PrivateFolders
