#include "gallery/LocalFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace LocalFiles {

std::optional<QString> safeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    const bool unsafe = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
    });
    if (unsafe)
        return std::nullopt;
    return name;
}

QString lastComponent(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? path : parts.last();
}

QString numberedName(const QString &name, int n)
{
    // The extension as file names are read: after the last dot, unless the name only begins with it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return QStringLiteral("%1 (%2)").arg(name).arg(n);
    return QStringLiteral("%1 (%2).%3").arg(name.left(dot)).arg(n).arg(name.mid(dot + 1));
}

QString uniquePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(numberedName(name, n));
    return candidate;
}

std::optional<QString> moveToUniqueName(const QString &temporaryPath, const QString &folder, const QString &name)
{
    const QDir dir(folder);
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = dir.filePath(n == 1 ? name : numberedName(name, n));
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        // QFile::rename refuses an existing target, so a file made since the check survives.
        if (QFile::rename(temporaryPath, candidate))
            return candidate;
        if (!QFileInfo::exists(temporaryPath))
            return std::nullopt;
    }
    QFile::remove(temporaryPath);
    return std::nullopt;
}

QString makeTemporaryFile(const QString &folder, const QString &prefix)
{
    QTemporaryFile file(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

namespace {

template<typename Fill>
std::optional<QString> placeUnique(const QString &folder, const QString &name, Fill fill)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".quorvanta-save-XXXXXX")));
    if (!file.open() || !fill(file) || !file.flush())
        return std::nullopt;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    file.setAutoRemove(false);
    const QString temporaryPath = file.fileName();
    file.close();
    return moveToUniqueName(temporaryPath, folder, name);
}

} // namespace

std::optional<QString> writeUnique(const QString &folder, const QString &name, const QByteArray &bytes)
{
    return placeUnique(folder, name, [&](QFile &file) { return file.write(bytes) == bytes.size(); });
}

std::optional<QString> copyUnique(const QString &folder, const QString &name, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    return placeUnique(folder, name, [&](QFile &file) {
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() || file.write(chunk) != chunk.size())
                return false;
        }
        return source.error() == QFile::NoError;
    });
}

void removeLeftovers(const QString &folder, const QStringList &patterns)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.filePath());
}

bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace LocalFiles
