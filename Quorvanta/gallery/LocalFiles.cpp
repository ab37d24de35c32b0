/*
 * Creates the files that transfers write into and deletes leftover ones by name pattern and age.
 */
#include "gallery/LocalFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace LocalFiles {

QString makeTemporaryFile(const QString &folder, const QString &prefix)
{
    QTemporaryFile file(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX")));
    // Otherwise the file would be deleted when this local object goes out of scope.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

void removeLeftovers(const QString &folder, const QStringList &patterns)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // Hidden is needed to list names that start with a dot, such as .pull-*.
    const QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.filePath());
}

} // namespace LocalFiles
