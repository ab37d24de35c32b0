#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class UserDefaults;

// Screenshots and screen recordings on this computer: the folder the settings name
// ("galleryFolder"), else the user's Downloads folder, and names that never replace a file.
class GalleryFile
{
public:
    static QString folder(const UserDefaults &defaults);
    // "Quorvanta-yyyyMMdd-HHmmss.<extension>" in local time, then "-1", "-2" ... while taken.
    // The file is created empty, so nothing else takes the name; none when it cannot be.
    static std::optional<QString> reserve(const QString &folder, const QString &extension,
                                          const QDateTime &when = QDateTime::currentDateTime());
    // Writes the bytes under a new name; the path, or none when the write failed (nothing left behind).
    static std::optional<QString> write(const QString &folder, const QString &extension, const QByteArray &bytes);
};
