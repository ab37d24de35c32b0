#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The desktop's own settings pages (camera access, sound, notifications): whichever of the known
// settings programs is installed, started with a fixed argument list (no shell). Each opening
// answers what the user is to be told when the page did not open.
class SettingsPrograms
{
    Q_DECLARE_TR_FUNCTIONS(SettingsPrograms)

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
    static const Candidates notificationSettings;
    // The first candidate whose program is found in these folders (the PATH by default).
    static std::optional<Command> firstInstalled(const Candidates &candidates, const QStringList &folders = {});

    // Empty once the page's program has started; else why the page did not open.
    static QString openCameraSettings();
    static QString openSoundSettings();
    static QString openNotificationSettings();

    // Where the openings look for programs; empty (the default) is the PATH. For tests.
    static void setSearchFolders(const QStringList &folders);

private:
    static QString open(const Candidates &candidates, const char *pageName);
};
