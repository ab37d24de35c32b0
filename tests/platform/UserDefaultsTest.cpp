#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    QString filePath() const { return folder.filePath(QStringLiteral("nested/defaults.json")); }
    QTemporaryDir folder;
};

TEST_F(UserDefaultsTest, StoredValueWinsOverRegisteredDefaultAndSurvivesReload)
{
    {
        UserDefaults defaults(filePath());
        defaults.registerDefaults({{QStringLiteral("clipboardSync"), true}});
        EXPECT_TRUE(defaults.boolValue(QStringLiteral("clipboardSync")));
        EXPECT_FALSE(defaults.hasStoredValue(QStringLiteral("clipboardSync")));

        defaults.set(QStringLiteral("clipboardSync"), false);
        defaults.set(QStringLiteral("appLanguage"), QStringLiteral("en"));
        EXPECT_FALSE(defaults.boolValue(QStringLiteral("clipboardSync")));
    }
    UserDefaults reloaded(filePath());
    EXPECT_TRUE(reloaded.storedValue(QStringLiteral("clipboardSync")).isBool());
    EXPECT_FALSE(reloaded.boolValue(QStringLiteral("clipboardSync"), true));
    EXPECT_EQ(reloaded.stringValue(QStringLiteral("appLanguage")), QStringLiteral("en"));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAreNotWrittenToDisk)
{
    UserDefaults defaults(filePath());
    defaults.registerDefaults({{QStringLiteral("photoAutoImport"), true}});
    defaults.set(QStringLiteral("other"), 3);
    ASSERT_TRUE(defaults.synchronize());

    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject onDisk = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_FALSE(onDisk.contains(QStringLiteral("photoAutoImport")));
    EXPECT_EQ(onDisk.value(QStringLiteral("other")).toInt(), 3);
}

TEST_F(UserDefaultsTest, ChangeSignalOnlyForRealChanges)
{
    UserDefaults defaults(filePath());
    QSignalSpy changes(&defaults, &UserDefaults::valueChanged);
    defaults.set(QStringLiteral("audioForwarding"), true);
    defaults.set(QStringLiteral("audioForwarding"), true);
    defaults.remove(QStringLiteral("audioForwarding"));
    defaults.remove(QStringLiteral("audioForwarding"));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(UserDefaultsTest, TypedReadsFallBackOnMissingOrMistypedValues)
{
    UserDefaults defaults(filePath());
    defaults.set(QStringLiteral("text"), QStringLiteral("7"));
    EXPECT_EQ(defaults.integerValue(QStringLiteral("text"), 42), 42);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("missing"), 5), 5);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("missing"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_FALSE(defaults.object(QStringLiteral("missing")).has_value());
}

TEST_F(UserDefaultsTest, CorruptFileStartsEmpty)
{
    QDir().mkpath(folder.filePath(QStringLiteral("nested")));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    UserDefaults defaults(filePath());
    EXPECT_FALSE(defaults.object(QStringLiteral("anything")).has_value());
}

} // namespace
