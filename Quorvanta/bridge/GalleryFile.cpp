#include "bridge/GalleryFile.h"

#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Enough for any burst of captures within one second.
constexpr int maximumSuffix = 999;

} // namespace

QString GalleryFile::folder(const UserDefaults &defaults)
{
    const QString chosen = defaults.stringValue(QStringLiteral("galleryFolder"));
    if (defaults.hasStoredValue(QStringLiteral("galleryFolder")) && !chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

std::optional<QString> GalleryFile::reserve(const QString &folder, const QString &extension, const QDateTime &when)
{
    // A fresh account has no Downloads folder until something makes it; a folder the user chose
    // and then removed is not made again.
    if (folder == QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
        QDir().mkpath(folder);
    const QString stem = QStringLiteral("Quorvanta-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir directory(folder);
    for (int suffix = 0; suffix <= maximumSuffix; ++suffix) {
        const QString name = suffix == 0 ? stem : stem + QLatin1Char('-') + QString::number(suffix);
        QFile file(directory.filePath(name + QLatin1Char('.') + extension));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            return std::nullopt;  // not a taken name: the folder refuses
    }
    return std::nullopt;
}

std::optional<QString> GalleryFile::write(const QString &folder, const QString &extension, const QByteArray &bytes)
{
    const auto path = reserve(folder, extension);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (file.error() == QFileDevice::NoError)
            return path;
    }
    file.remove();
    return std::nullopt;
}
