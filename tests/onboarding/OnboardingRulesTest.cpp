#include "onboarding/SettingsShortcuts.h"
#include "onboarding/WelcomeSupport.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

struct PhaseCase
{
    double seconds;
    int phase;
};

TEST(ConnectionMarkLink, StepsEveryThreeTenthsOfASecondAndStartsAgainAfterSix)
{
    const PhaseCase cases[] = {
        {0.0, 0}, {0.29, 0}, {0.3, 1}, {0.61, 2}, {1.5, 5}, {1.8, 0}, {1.81, 0}, {2.1, 1},
        // A clock of today's size keeps the same rhythm.
        {818'000'000.0, int(static_cast<long long>(818'000'000.0 / 0.3) % 6)},
    };
    for (const PhaseCase &c : cases)
        EXPECT_EQ(WelcomeSupport::linkPhase(c.seconds), c.phase) << c.seconds;
}

TEST(WelcomeFirstShowing, IsClaimedOncePerUserAndStored)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.remove(WelcomeSupport::guideShownKey);
    WelcomeSupport support;
    EXPECT_TRUE(support.claimFirstShowing());
    // Written at once, before any guide opens.
    EXPECT_TRUE(defaults.storedValue(WelcomeSupport::guideShownKey).toBool());
    EXPECT_FALSE(support.claimFirstShowing());
    EXPECT_FALSE(WelcomeSupport().claimFirstShowing());
}

// Folders with stand-in programs, to see which settings program is chosen.
class SettingsProgramChoice : public ::testing::Test
{
protected:
    void install(const QString &program)
    {
        QFile file(dir.filePath(program));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::optional<SettingsShortcuts::Command> chosen(const SettingsShortcuts::Candidates &candidates) const
    {
        return SettingsShortcuts::firstInstalled(candidates, {dir.path()});
    }

    QTemporaryDir dir;
};

TEST_F(SettingsProgramChoice, TakesTheFirstInstalledProgramWithItsPageArgument)
{
    EXPECT_EQ(chosen(SettingsShortcuts::soundSettings), std::nullopt);
    install(QStringLiteral("pavucontrol"));
    EXPECT_EQ(chosen(SettingsShortcuts::soundSettings),
              (SettingsShortcuts::Command{QStringLiteral("pavucontrol"), {}}));
    EXPECT_EQ(chosen(SettingsShortcuts::cameraSettings), std::nullopt);
    install(QStringLiteral("gnome-control-center"));
    EXPECT_EQ(chosen(SettingsShortcuts::soundSettings),
              (SettingsShortcuts::Command{QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}}));
    EXPECT_EQ(chosen(SettingsShortcuts::cameraSettings),
              (SettingsShortcuts::Command{QStringLiteral("gnome-control-center"), {QStringLiteral("camera")}}));
}

TEST_F(SettingsProgramChoice, IgnoresAFileThatIsNotExecutable)
{
    QFile file(dir.filePath(QStringLiteral("pavucontrol")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(chosen(SettingsShortcuts::soundSettings), std::nullopt);
}

TEST(LoginName, IsTheAccountsShortName)
{
    const passwd *entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(SettingsShortcuts::loginName(), QString::fromLocal8Bit(entry->pw_name));
}

} // namespace
