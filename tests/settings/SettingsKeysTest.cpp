#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"

#include <QJsonValue>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct BoolCase
{
    const char *key;
    std::optional<QJsonValue> stored;
    bool registeredTrue;
    bool expected;
};

class SettingsKeysTest : public ::testing::TestWithParam<BoolCase>
{
protected:
    QString filePath() const { return folder.filePath(QStringLiteral("defaults.json")); }
    QTemporaryDir folder;
};

// What each option reads from a store left as a previous run saved it (reopened from the file).
TEST_P(SettingsKeysTest, ReadsEachOptionByItsOwnRule)
{
    const BoolCase &c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    if (c.stored) {
        UserDefaults writer(filePath());
        writer.set(key, *c.stored);
        ASSERT_TRUE(writer.synchronize());
    }
    UserDefaults defaults(filePath());
    if (c.registeredTrue)
        defaults.registerDefaults({{key, true}});
    EXPECT_EQ(SettingsKeys::readBool(defaults, key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SettingsKeysTest,
    ::testing::Values(
        // Fresh installation: all four switches on.
        BoolCase{"forwardNotifications", std::nullopt, false, true},
        BoolCase{"clipboardSync", std::nullopt, true, true},
        BoolCase{"audioForwarding", std::nullopt, false, true},
        BoolCase{"photoAutoImport", std::nullopt, true, true},
        // Turned off, and still off after a restart.
        BoolCase{"forwardNotifications", QJsonValue(false), false, false},
        BoolCase{"clipboardSync", QJsonValue(false), true, false},
        BoolCase{"audioForwarding", QJsonValue(false), false, false},
        BoolCase{"photoAutoImport", QJsonValue(false), true, false},
        // A value of another type reads as on for the default-true options...
        BoolCase{"forwardNotifications", QJsonValue(QStringLiteral("false")), false, true},
        BoolCase{"clipboardSync", QJsonValue(0), true, true},
        BoolCase{"audioForwarding", QJsonValue(QStringLiteral("no")), false, true},
        // ...while photo import is the store's plain reading: nothing registered means off.
        BoolCase{"photoAutoImport", std::nullopt, false, false},
        BoolCase{"photoAutoImport", QJsonValue(true), false, true}));

TEST(SettingsKeysGalleryFolder, ShowsTheLastComponentOrDownloads)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    EXPECT_EQ(SettingsKeys::galleryFolderName(defaults), QStringLiteral("다운로드"));
    // Not checked for existence: a deleted folder still shows its name.
    defaults.set(QStringLiteral("galleryFolder"), QStringLiteral("/gone/away/Phone"));
    EXPECT_EQ(SettingsKeys::galleryFolderName(defaults), QStringLiteral("Phone"));
    defaults.set(QStringLiteral("galleryFolder"), QStringLiteral("/home/me/사진 모음/"));
    EXPECT_EQ(SettingsKeys::galleryFolderName(defaults), QStringLiteral("사진 모음"));
}

TEST(SettingsKeysOptions, OnlyTheBoolOptionsMayBeWrittenAsSwitches)
{
    for (const char *key : {"forwardNotifications", "clipboardSync", "audioForwarding", "photoAutoImport"})
        EXPECT_TRUE(SettingsKeys::isBoolOption(QString::fromLatin1(key))) << key;
    for (const char *key : {"galleryFolder", "appLanguage", "crashReportDsn", "updateFeedUrl"})
        EXPECT_FALSE(SettingsKeys::isBoolOption(QString::fromLatin1(key))) << key;
}

} // namespace
