/*
 * Hands requests for desktop settings pages on to SettingsPrograms and returns its answer text
 * unchanged to QML.
 */
#include "onboarding/SettingsShortcuts.h"

#include "platform/SettingsPrograms.h"

SettingsShortcuts::SettingsShortcuts(QObject *parent)
    : QObject(parent)
{
}

QString SettingsShortcuts::openExtensionSettings() const
{
    return SettingsPrograms::openCameraSettings();
}

QString SettingsShortcuts::openSoundSettings() const
{
    return SettingsPrograms::openSoundSettings();
}
