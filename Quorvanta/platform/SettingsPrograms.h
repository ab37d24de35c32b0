#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The desktop's own settings pages (camera access, sound): whichever of the known settings
// programs is installed, started with a fixed argument list (no shell). Without one nothing
// happens and it is logged; callers go on either way.
class SettingsPrograms
{
public:
    struct Command
    {
        QString program;
        QStringList arguments;
        bool operator==(const Command &) const = default;
    };
    using Candidates = QList<Command>;

    static const Candidates cameraSettings;
    static const Candidates soundSettings;
    // The first candidate whose program is found in these folders (the PATH by default).
    static std::optional<Command> firstInstalled(const Candidates &candidates, const QStringList &folders = {});

    static void openCameraSettings();
    static void openSoundSettings();

private:
    static void start(const Candidates &candidates);
};
