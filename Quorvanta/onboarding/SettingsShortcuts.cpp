#include "onboarding/SettingsShortcuts.h"

#include "platform/SettingsPrograms.h"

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
