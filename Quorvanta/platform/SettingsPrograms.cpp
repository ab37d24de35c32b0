/*
 * Opens a desktop settings page by walking a preference list of programs and starting the first
 * one found. The public openings each pass their list and an untranslated page name to open(),
 * which returns an empty string or a translated message for the user. The folders searched are
 * shared static state, so setSearchFolders affects each later opening.
 */
#include "platform/SettingsPrograms.h"

#include "platform/Log.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

QStringList &searchFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

// The phone camera needs no approval on Linux: the nearest page is the desktop's camera access.
const SettingsPrograms::Candidates SettingsPrograms::cameraSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("camera")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_cameras")}},
};

// Order is preference: pavucontrol is reached when neither desktop's settings program is found,
// and it takes no page argument.
const SettingsPrograms::Candidates SettingsPrograms::soundSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}},
    {QStringLiteral("pavucontrol"), {}},
};

const SettingsPrograms::Candidates SettingsPrograms::notificationSettings{
    {QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}},
    {QStringLiteral("systemsettings"), {QStringLiteral("kcm_notifications")}},
};

std::optional<SettingsPrograms::Command> SettingsPrograms::firstInstalled(const Candidates &candidates,
                                                                          const QStringList &folders)
{
    for (const Command &command : candidates) {
        // An empty folder list makes findExecutable search the PATH.
        if (!QStandardPaths::findExecutable(command.program, folders).isEmpty())
            return command;
    }
    return std::nullopt;
}

QString SettingsPrograms::open(const Candidates &candidates, const char *pageName)
{
    // QT_TR_NOOP in the callers merely marks the literal for translation; the lookup happens here,
    // in the language in use at the time of the call.
    const QString page = tr(pageName);
    const auto command = firstInstalled(candidates, searchFolders());
    if (!command) {
        // constFirst() needs a list with at least one candidate.
        qCInfo(Log::app) << "no settings program for" << candidates.constFirst().arguments;
        return tr("%1을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요.").arg(page);
    }
    // firstInstalled returns the command as listed, so the full path is looked up again in the
    // same folders.
    const QString program = QStandardPaths::findExecutable(command->program, searchFolders());
    // Success means that the process started; what the program then shows is not observed.
    if (!QProcess::startDetached(program, command->arguments)) {
        qCWarning(Log::app) << "settings program did not start:" << program;
        return tr("%1을 열지 못했어요. 데스크톱의 설정 앱에서 직접 열어 주세요.").arg(page);
    }
    return {};
}

QString SettingsPrograms::openCameraSettings()
{
    return open(cameraSettings, QT_TR_NOOP("카메라 설정"));
}

QString SettingsPrograms::openSoundSettings()
{
    return open(soundSettings, QT_TR_NOOP("소리 설정"));
}

QString SettingsPrograms::openNotificationSettings()
{
    return open(notificationSettings, QT_TR_NOOP("알림 설정"));
}

void SettingsPrograms::setSearchFolders(const QStringList &folders)
{
    searchFolders() = folders;
}
