#include "platform/SettingsPrograms.h"

#include "platform/Log.h"

#include <QProcess>
#include <QStandardPaths>

// The phone camera needs no approval on Linux: the nearest page is the desktop's camera access.
const SettingsPrograms::Candidates SettingsPrograms::cameraSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("camera")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_cameras")}},
};

const SettingsPrograms::Candidates SettingsPrograms::soundSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    {QStringLiteral("pavucontrol"), {}},
};

std::optional<SettingsPrograms::Command> SettingsPrograms::firstInstalled(const Candidates &candidates,
                                                                          const QStringList &folders)
{
    for (const Command &command : candidates) {
        if (!QStandardPaths::findExecutable(command.program, folders).isEmpty())
            return command;
    }
    return std::nullopt;
}

void SettingsPrograms::start(const Candidates &candidates)
{
    const auto command = firstInstalled(candidates);
    if (!command) {
        qCInfo(Log::app) << "no settings program for" << candidates.constFirst().arguments;
        return;
    }
    if (!QProcess::startDetached(command->program, command->arguments))
        qCWarning(Log::app) << "settings program did not start:" << command->program;
}

void SettingsPrograms::openCameraSettings()
{
    start(cameraSettings);
}

void SettingsPrograms::openSoundSettings()
{
    start(soundSettings);
}
