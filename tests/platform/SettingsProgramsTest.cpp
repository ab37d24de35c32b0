/*
 * Checks which settings program is chosen from a list of candidates. The fixture's temporary
 * folder is the sole place searched, so programs on the machine running the test play no part, and
 * a test decides what is installed by writing files into it.
 */
#include "platform/SettingsPrograms.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Folders with stand-in programs, to see which settings program is chosen.
class SettingsProgramChoice : public ::testing::Test
{
protected:
    void install(const QString &program)
    {
        QFile file(dir.filePath(program));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // Without the owner's execute bit the file would be passed over like a missing program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::optional<SettingsPrograms::Command> chosen(const SettingsPrograms::Candidates &candidates) const
    {
        return SettingsPrograms::firstInstalled(candidates, {dir.path()});
    }

    QTemporaryDir dir;
};

TEST_F(SettingsProgramChoice, TakesTheFirstInstalledProgramWithItsPageArgument)
{
    EXPECT_EQ(chosen(SettingsPrograms::soundSettings), std::nullopt);
    install(QStringLiteral("pavucontrol"));
    EXPECT_EQ(chosen(SettingsPrograms::soundSettings),
              (SettingsPrograms::Command{QStringLiteral("pavucontrol"), {}}));
    EXPECT_EQ(chosen(SettingsPrograms::cameraSettings), std::nullopt);
    install(QStringLiteral("gnome-control-center"));
    // The order of the candidates decides, not that of installing: gnome-control-center came
    // second here and still wins over pavucontrol.
    EXPECT_EQ(chosen(SettingsPrograms::soundSettings),
              (SettingsPrograms::Command{QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}}));
    EXPECT_EQ(chosen(SettingsPrograms::cameraSettings),
              (SettingsPrograms::Command{QStringLiteral("gnome-control-center"), {QStringLiteral("camera")}}));
}

TEST_F(SettingsProgramChoice, IgnoresAFileThatIsNotExecutable)
{
    QFile file(dir.filePath(QStringLiteral("pavucontrol")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(chosen(SettingsPrograms::soundSettings), std::nullopt);
}

} // namespace
