/*
 * Puts files into a folder under a name that is still free. The write, fill and copy functions
 * share one path: the contents go into a hidden temporary file in the target folder, which
 * moveOntoFreeName then moves onto the first candidate that does not exist. Each candidate comes
 * from numberedName and passes through fileInside, so the name is cleaned and its folder checked
 * on every attempt. The kernel decides whether a name is taken, and errno carries that answer from
 * moveWithoutReplacing back to the loop.
 */
#include "platform/LocalDestination.h"

#include "platform/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace LocalDestination {

namespace {

// The folder the name sits in after resolving links, or the folder itself when the file does
// not exist yet.
bool staysInside(const QString &folder, const QString &path)
{
    // The canonical path of a folder that does not exist is empty. Without the test for that, a
    // missing folder and a missing parent would compare as equal.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalParent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !canonicalFolder.isEmpty() && canonicalParent == canonicalFolder;
}

// Both ways fail with EEXIST rather than replace a file; a hard link serves file systems
// that cannot rename that way.
bool moveWithoutReplacing(const QByteArray &source, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean that this kind of rename is not supported. Others, EEXIST among
    // them, stay in errno for the caller to read.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// Runs fill on the temporary file and moves it into place only after everything succeeded.
template<typename Fill>
std::optional<QString> placeOntoFreeName(const QString &folder, const QString &name, Fill fill)
{
    // It lies in the target folder because neither a rename nor a hard link can cross file
    // systems.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".quorvanta-save-XXXXXX")));
    // The flush counts as part of writing: buffered bytes may fail to reach the disk only here,
    // for example when it is full.
    if (!file.open() || !fill(file) || !file.flush())
        return std::nullopt;
    // A QTemporaryFile starts out readable by its owner alone; the saved file gets the usual 0644.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    file.close();
    const auto moved = moveOntoFreeName(file.fileName(), folder, name);
    if (!moved)
        return std::nullopt;
    // Until this point each early return lets the destructor delete the temporary file. After the
    // move there is nothing left to delete under that name.
    file.setAutoRemove(false);
    return *moved;
}

} // namespace

std::optional<QString> fileInside(const QString &folder, const QString &name)
{
    // "a/b/c.txt" gives "c.txt", while "a/" gives an empty name, which isPlain refuses. The
    // controls go first, so a name made of nothing else is refused as well.
    const QString lastComponent = FileName::withoutBidiControls(name.section(QLatin1Char('/'), -1));
    if (!FileName::isPlain(lastComponent))
        return std::nullopt;
    const QString path = QDir(folder).filePath(lastComponent);
    if (!staysInside(folder, path))
        return std::nullopt;
    return path;
}

QString numberedName(const QString &name, int number)
{
    if (number <= 1)
        return name;
    // The extension is what follows the last dot, unless the dot starts the name (".bashrc").
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // With number 2, "archive.tar.gz" becomes "archive.tar (2).gz" and ".bashrc" becomes ".bashrc
    // (2)".
    const bool hasExtension = dot > 0;
    QString stem = hasExtension ? name.first(dot) : name;
    const QString extension = hasExtension ? name.sliced(dot) : QString();
    const QString suffix = QStringLiteral(" (%1)").arg(number) + extension;
    // A name near the file systems' limit of 255 bytes gives up the end of its stem for the number.
    constexpr qsizetype maximumBytes = 255;
    // The limit counts UTF-8 bytes, not characters: 251 times "a" plus ".txt" fills 255, and as "
    // (2).txt" takes 8, the stem is cut to 247. A surrogate pair goes as a whole, since half of
    // one is no valid character.
    while (!stem.isEmpty() && (stem + suffix).toUtf8().size() > maximumBytes)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + suffix;
}

tl::expected<QString, QString> moveOntoFreeName(const QString &source, const QString &folder, const QString &name)
{
    constexpr int attempts = 10000;
    const QByteArray sourcePath = QFile::encodeName(source);
    for (int number = 1; number <= attempts; ++number) {
        const auto target = fileInside(folder, numberedName(name, number));
        if (!target)
            return tl::unexpected(QStringLiteral("no usable name for %1").arg(name));
        if (moveWithoutReplacing(sourcePath, QFile::encodeName(*target)))
            return *target;
        // Only a taken name is worth another number; any other error, such as a missing
        // permission, would come back for each of them.
        if (errno != EEXIST)
            return tl::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return tl::unexpected(QStringLiteral("every numbered name of %1 is taken").arg(name));
}

std::optional<QString> writeOntoFreeName(const QString &folder, const QString &name, const QByteArray &bytes)
{
    return placeOntoFreeName(folder, name, [&](QFile &file) { return file.write(bytes) == bytes.size(); });
}

std::optional<QString> fillOntoFreeName(const QString &folder, const QString &name, const std::function<bool(QFile &)> &fill)
{
    return placeOntoFreeName(folder, name, fill);
}

std::optional<QString> copyOntoFreeName(const QString &folder, const QString &name, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return placeOntoFreeName(folder, name, [&](QFile &file) {
        while (!source.atEnd()) {
            // Chunks of 1 MiB keep memory use small for large files. An empty chunk before the end
            // means that reading failed, and stopping there also prevents an endless loop.
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() || file.write(chunk) != chunk.size())
                return false;
        }
        return source.error() == QFile::NoError;
    });
}

} // namespace LocalDestination
