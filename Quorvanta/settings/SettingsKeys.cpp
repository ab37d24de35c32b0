/*
 * Pairs each option key with the way its value is read from the store, so a caller passes the key
 * and need not know how a missing value counts.
 */
#include "settings/SettingsKeys.h"

#include "platform/UserDefaults.h"
#include "platform/UserFolders.h"

#include <QStandardPaths>

namespace SettingsKeys {

namespace {
// isBoolOption builds on this list too, so a key added here is both accepted there and read as
// true unless turned off.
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
    return UserFolders::shownName(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) : path);
}

} // namespace SettingsKeys
