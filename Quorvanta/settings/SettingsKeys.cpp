#include "settings/SettingsKeys.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SettingsKeys {

namespace {
bool readsTrueUnlessOff(const QString &key)
{
    return key == QLatin1StringView(forwardNotifications) || key == QLatin1StringView(clipboardSync)
           || key == QLatin1StringView(audioForwarding);
}
} // namespace

bool readBool(const UserDefaults &defaults, const QString &key)
{
    if (readsTrueUnlessOff(key))
        return defaults.onUnlessTurnedOff(key);
    return defaults.boolValue(key);
}

bool isBoolOption(const QString &key)
{
    return readsTrueUnlessOff(key) || key == QLatin1StringView(photoAutoImport);
}

QString galleryFolderName(const UserDefaults &defaults)
{
    const QString path = defaults.stringValue(QString::fromLatin1(galleryFolder));
    if (path.isEmpty())
        return QCoreApplication::translate("SettingsKeys", "다운로드");
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

} // namespace SettingsKeys
