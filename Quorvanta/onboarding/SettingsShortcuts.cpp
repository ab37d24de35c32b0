#include "onboarding/SettingsShortcuts.h"

#include "platform/Log.h"

#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

// The phone camera needs no approval on Linux: the nearest page is the desktop's camera access.
const SettingsShortcuts::Candidates SettingsShortcuts::cameraSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("camera")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_cameras")}},
};

const SettingsShortcuts::Candidates SettingsShortcuts::soundSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    {QStringLiteral("pavucontrol"), {}},
};

SettingsShortcuts::SettingsShortcuts(QObject *parent)
    : QObject(parent)
{
}

std::optional<SettingsShortcuts::Command> SettingsShortcuts::firstInstalled(const Candidates &candidates,
                                                                            const QStringList &folders)
{
    for (const Command &command : candidates) {
        if (!QStandardPaths::findExecutable(command.program, folders).isEmpty())
            return command;
    }
    return std::nullopt;
}

void SettingsShortcuts::start(const Candidates &candidates)
{
    const auto command = firstInstalled(candidates);
    if (!command) {
        qCInfo(Log::app) << "no settings program for" << candidates.constFirst().arguments;
        return;
    }
    QProcess::startDetached(command->program, command->arguments);
}

void SettingsShortcuts::openExtensionSettings() const
{
    start(cameraSettings);
}

void SettingsShortcuts::openSoundSettings() const
{
    start(soundSettings);
}

QString SettingsShortcuts::loginName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}
