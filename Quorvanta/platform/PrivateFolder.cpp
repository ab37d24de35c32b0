/*
 * Creates a folder with owner-only access, or accepts an existing one after checking type, owner
 * and mode.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

tl::expected<void, QString> make(const QString &path, bool mustBeNew)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return tl::unexpected(QStringLiteral("%1: cannot make its parent folder").arg(path));
    // The mode is given at creation, so the folder is never open to others, not even briefly; the
    // umask can only remove bits.
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
        return {};
    if (errno != EEXIST || mustBeNew)
        return tl::unexpected(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a folder fails the type test. A single
    // group or other bit is enough to refuse: 0750 fails, 0700 passes.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return tl::unexpected(QStringLiteral("%1 is not a private folder").arg(path));
    return {};
}

} // namespace PrivateFolder
