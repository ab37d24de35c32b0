/*
 * Checks a settings object that keeps stored values in a JSON file and registered defaults only in
 * memory. Most tests write through one UserDefaults and read back through typed getters, a second
 * instance on the same path or the raw file. The last two tests swap in a Qt message handler while
 * the object is built, so that warnings from loading can be examined.
 */
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    // The parent folder does not exist yet, so saving here also requires it to be created.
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
    // The first instance is gone without a synchronize() call, so set() or destruction must have
    // written the file.
    UserDefaults reloaded(filePath());
    EXPECT_TRUE(reloaded.storedValue(QStringLiteral("clipboardSync")).isBool());
    // The fallback is true, so a false result can only come from the stored value.
    EXPECT_FALSE(reloaded.boolValue(QStringLiteral("clipboardSync"), true));
    EXPECT_EQ(reloaded.stringValue(QStringLiteral("appLanguage")), QStringLiteral("en"));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAreNotWrittenToDisk)
{
    UserDefaults defaults(filePath());
    defaults.registerDefaults({{QStringLiteral("photoAutoImport"), true}});
    // An ordinary stored value gives the file some content, so the missing default is not just the
    // result of an empty file.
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
    // The first set() and the first remove() count; repeating an equal value or removing an absent
    // key emits nothing.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(UserDefaultsTest, TypedReadsFallBackOnMissingOrMistypedValues)
{
    UserDefaults defaults(filePath());
    defaults.set(QStringLiteral("text"), QStringLiteral("7"));
    // The string "7" is not converted to a number: a value of the wrong type gives the fallback,
    // 42.
    EXPECT_EQ(defaults.integerValue(QStringLiteral("text"), 42), 42);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("missing"), 5), 5);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("missing"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_FALSE(defaults.object(QStringLiteral("missing")).has_value());
}

TEST_F(UserDefaultsTest, NumbersOutsideTheIntegerRangeReadAsAbsent)
{
    UserDefaults defaults(filePath());
    // The largest qint64 is 2^63 - 1, which a double rounds up to 2^63, so a bounds check made in
    // doubles must exclude that upper limit. The lower limit, -2^63, is exact and must be
    // accepted. The fallback -1 differs from each valid result here.
    const struct {
        double stored;
        qint64 expected;
    } cases[] = {
        {5e20, -1},
        {-5e20, -1},
        {9223372036854775808.0, -1}, // 2^63, one past the largest qint64
        {-9223372036854775808.0, std::numeric_limits<qint64>::min()},
        {9007199254740992.0, 9007199254740992}, // 2^53
        {-3.0, -3},
    };
    for (const auto &testCase : cases) {
        defaults.set(QStringLiteral("number"), testCase.stored);
        EXPECT_EQ(defaults.integerValue(QStringLiteral("number"), -1), testCase.expected) << testCase.stored;
    }
}

TEST_F(UserDefaultsTest, SwitchIsOnUnlessFalseIsStoredOrRegistered)
{
    UserDefaults defaults(filePath());
    // With neither a stored value nor a registered default, the switch reads as on.
    EXPECT_TRUE(defaults.onUnlessTurnedOff(QStringLiteral("never")));
    defaults.registerDefaults({{QStringLiteral("offByDefault"), false}});
    EXPECT_FALSE(defaults.onUnlessTurnedOff(QStringLiteral("offByDefault")));
    defaults.set(QStringLiteral("offByDefault"), true);
    EXPECT_TRUE(defaults.onUnlessTurnedOff(QStringLiteral("offByDefault")));

    defaults.set(QStringLiteral("switch"), false);
    EXPECT_FALSE(defaults.onUnlessTurnedOff(QStringLiteral("switch")));
    // A value of another type is not the user turning it off.
    for (const QJsonValue &mistyped : {QJsonValue(0), QJsonValue(QStringLiteral("false")), QJsonValue(QJsonArray())}) {
        // Each value replaces the previous one under the same key, beginning with the real false,
        // so the switch has to turn back on.
        defaults.set(QStringLiteral("switch"), mistyped);
        EXPECT_TRUE(defaults.onUnlessTurnedOff(QStringLiteral("switch"))) << mistyped.toVariant().toString().toStdString();
    }
}

// Global because a Qt message handler is a plain function and cannot carry a test's state; each
// test using it clears it first.
QStringList warningsLogged;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warningsLogged.append(message);
}

TEST_F(UserDefaultsTest, BrokenFileIsKeptAsideLoggedAndReplacedByTheDefaults)
{
    // The explicit length 5 keeps the zero byte and the brace after it, which a plain C string
    // would lose. An empty file counts as broken too, unlike a missing one.
    const QByteArray brokenFiles[] = {
        R"({"appLanguage": "ko", "clipboardSync": fal)", // cut off mid-write
        "{ not json",
        R"(["appLanguage", "ko"])", // valid JSON, not settings
        QByteArray("\xff\xfe{\0}", 5),
        "",
    };
    for (const QByteArray &content : brokenFiles) {
        SCOPED_TRACE(content.toStdString());
        // A new folder for each case, so the count of files set aside starts from zero.
        QTemporaryDir caseFolder;
        const QString path = caseFolder.filePath(QStringLiteral("defaults.json"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        warningsLogged.clear();
        // The handler covers just the constructor, so loading and its warning must happen there.
        // It is restored before the assertions, which may leave the test early.
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        UserDefaults defaults(path);
        qInstallMessageHandler(previous);

        // The first sample holds a complete appLanguage entry before the cut, yet nothing of it
        // may be salvaged.
        EXPECT_FALSE(defaults.object(QStringLiteral("appLanguage")).has_value());
        EXPECT_TRUE(defaults.boolValue(QStringLiteral("clipboardSync"), true));
        ASSERT_FALSE(warningsLogged.isEmpty());
        EXPECT_TRUE(warningsLogged.first().contains(path)) << warningsLogged.first().toStdString();

        defaults.set(QStringLiteral("appLanguage"), QStringLiteral("en"));
        ASSERT_TRUE(defaults.synchronize());

        const QStringList aside = QDir(caseFolder.path()).entryList({QStringLiteral("defaults.json.broken-*")}, QDir::Files);
        // Exactly one copy: saving the new settings must neither add another nor overwrite the one
        // kept at load.
        ASSERT_EQ(aside.size(), 1);
        QFile keptFile(caseFolder.filePath(aside.first()));
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), content);
        EXPECT_EQ(UserDefaults(path).stringValue(QStringLiteral("appLanguage")), QStringLiteral("en"));
    }
}

TEST_F(UserDefaultsTest, MissingFileStartsFromTheDefaultsWithoutAWord)
{
    warningsLogged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    // Neither the file nor its folder exists, which is a normal first start and not a broken file.
    UserDefaults defaults(filePath());
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warningsLogged.isEmpty());
    EXPECT_FALSE(defaults.object(QStringLiteral("anything")).has_value());
}

} // namespace
