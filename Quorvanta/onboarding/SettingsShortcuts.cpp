#include "onboarding/SettingsShortcuts.h"

#include "platform/SettingsPrograms.h"

#include <pwd.h>
#include <unistd.h>

SettingsShortcuts::SettingsShortcuts(QObject *parent)
    : QObject(parent)
{
}

void SettingsShortcuts::openExtensionSettings() const
{
    SettingsPrograms::openCameraSettings();
}

void SettingsShortcuts::openSoundSettings() const
{
    SettingsPrograms::openSoundSettings();
}

QString SettingsShortcuts::loginName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}
