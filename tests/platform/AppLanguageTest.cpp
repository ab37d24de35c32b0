/*
 * Checks the language choice: how stored text becomes a language, what applying one stores, which
 * locale the windows get and which translation start-up loads. The tests share the standard user
 * defaults and the application's translators and default locale, so SetUp clears both language
 * keys and puts a counter in the relauncher's place. startUpIn plays a new launch inside the same
 * process by dropping the loaded translators, storing the language and running the start-up step.
 */
#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using AppLanguage::Language;

class AppLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        relaunches = 0;
        // The lambda holds this fixture's address, so TearDown must clear it before the fixture
        // goes away.
        AppLanguage::setRelauncher([this] { ++relaunches; });
        defaults().remove(QString::fromLatin1(AppLanguage::languageKey));
        defaults().remove(QString::fromLatin1(AppLanguage::languageListKey));
    }
    void TearDown() override { AppLanguage::setRelauncher({}); }

    // Translators outlive a test, and one left from an earlier language could still answer. The
    // language has to be applied before the start-up step, which works from what is stored.
    // Applying also counts as a relaunch.
    static void startUpIn(Language language)
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        AppLanguage::apply(language);
        AppLanguage::applyAtStartup(*QCoreApplication::instance());
    }

    static UserDefaults &defaults() { return UserDefaults::standard(); }
    // Returns the raw JSON value, so that a missing list (undefined) can be told from an empty
    // one.
    QJsonValue languageList() const { return defaults().storedValue(QString::fromLatin1(AppLanguage::languageListKey)); }

    int relaunches = 0;
};

TEST_F(AppLanguageTest, CasesKeepTheirOrderAndRawValuesMatchExactly)
{
    const QList<Language> expected = {Language::system, Language::ko, Language::en, Language::ja, Language::zhHans};
    EXPECT_EQ(AppLanguage::allCases(), expected);
    EXPECT_EQ(AppLanguage::fromRawValue(QStringLiteral("zhHans")), Language::zhHans);
    // Near misses: wrong case, the language tag in place of the raw value, no text and a trailing
    // space. None may be accepted.
    for (const char *text : {"ZHHANS", "zh-Hans", "Ko", "", "system "})
        EXPECT_FALSE(AppLanguage::fromRawValue(QString::fromLatin1(text))) << text;
}

TEST_F(AppLanguageTest, CurrentFallsBackToSystemForUnknownText)
{
    EXPECT_EQ(AppLanguage::current(), Language::system);
    // "zh-Hans" is the form kept in the language list, not the raw value "zhHans", so it counts as
    // unknown here.
    defaults().set(QString::fromLatin1(AppLanguage::languageKey), QStringLiteral("zh-Hans"));
    EXPECT_EQ(AppLanguage::current(), Language::system);
    defaults().set(QString::fromLatin1(AppLanguage::languageKey), QStringLiteral("ja"));
    EXPECT_EQ(AppLanguage::current(), Language::ja);
}

TEST_F(AppLanguageTest, ApplyStoresTheChoiceAndTheLanguageListThenRelaunches)
{
    AppLanguage::apply(Language::zhHans);
    EXPECT_EQ(defaults().stringValue(QString::fromLatin1(AppLanguage::languageKey)), QStringLiteral("zhHans"));
    // The choice is stored as its raw value, but the list holds the language tag.
    EXPECT_EQ(languageList(), QJsonArray{QStringLiteral("zh-Hans")});

    AppLanguage::apply(Language::ja);
    // Applying the same language again leaves one entry in the list, yet still relaunches.
    AppLanguage::apply(Language::ja);
    EXPECT_EQ(languageList(), QJsonArray{QStringLiteral("ja")});

    AppLanguage::apply(Language::system);
    EXPECT_EQ(defaults().stringValue(QString::fromLatin1(AppLanguage::languageKey)), QStringLiteral("system"));
    // Going back to the system removes the list altogether, so the system's own preference is no
    // longer overridden.
    EXPECT_TRUE(languageList().isUndefined());
    // One for Chinese, two for Japanese and one for the system.
    EXPECT_EQ(relaunches, 4);
}

TEST_F(AppLanguageTest, WindowLocaleFollowsTheStoredText)
{
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("zhHans")).name(), QLocale(QStringLiteral("zh-Hans")).name());
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("en")).language(), QLocale::English);
    // "EN" matches no raw value, so it gets the same locale as "system".
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("EN")), AppLanguage::locale(QStringLiteral("system")));
}

// Left to the system, dates and times are in the language the windows show: the first preferred
// language the app speaks, else its own Korean, never a locale whose words the window lacks.
TEST_F(AppLanguageTest, SystemLocaleIsTheShownLanguage)
{
    // The matching entry keeps its region: after fr-FR, which the app lacks, en-GB gives English
    // for the United Kingdom. "C" names no language and ends at Korean, like a list without a
    // match.
    const struct
    {
        QJsonArray preferred;
        QLocale expected;
    } cases[] = {
        {{"de-DE", "ja-JP"}, QLocale(QLocale::Japanese, QLocale::Japan)},
        {{"fr-FR", "en-GB"}, QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {{"C"}, QLocale(QLocale::Korean, QLocale::SouthKorea)},
        {{"de-DE", "pt-BR"}, QLocale(QLocale::Korean, QLocale::SouthKorea)},
    };
    for (const auto &entry : cases) {
        // This is the key that apply() writes, filled directly here so that the list can hold
        // languages the app does not have.
        defaults().set(QString::fromLatin1(AppLanguage::languageListKey), entry.preferred);
        EXPECT_EQ(AppLanguage::locale(QStringLiteral("system")), entry.expected) << entry.expected.name().toStdString();
    }
}

TEST_F(AppLanguageTest, StartUpLoadsTheTranslationOfTheStoredLanguage)
{
    // The Korean text is itself the lookup key, so the Korean case expects it back unchanged. It
    // comes last, where a translator left from the Chinese case would show.
    const char *key = "휴대폰이 연결되어 있지 않아요.";
    struct Case
    {
        Language language;
        QLocale::Language locale;
        QString text;
    };
    const Case cases[] = {
        {Language::en, QLocale::English, QStringLiteral("Your phone is not connected.")},
        {Language::ja, QLocale::Japanese, QStringLiteral("スマホが接続されていません。")},
        {Language::zhHans, QLocale::Chinese, QStringLiteral("手机未连接。")},
        {Language::ko, QLocale::Korean, QString::fromUtf8(key)},
    };
    for (const Case &entry : cases) {
        startUpIn(entry.language);
        EXPECT_EQ(QLocale().language(), entry.locale);
        EXPECT_EQ(QCoreApplication::translate("PhoneBatteryIntent", key), entry.text);
    }
}

TEST_F(AppLanguageTest, ShippedTranslationCoversTheUiKitTexts)
{
    struct Case
    {
        const char *context;
        const char *key;
        QString english;
    };
    // A text without a translation comes back as its Korean key and fails the comparison. The "%1"
    // has to survive translation, as the device name is put there later.
    const Case cases[] = {
        {"Localizable", "설정", QStringLiteral("Settings")},
        {"Localizable", "어제", QStringLiteral("Yesterday")},
        {"StatusChip", "연결된 기기 없음", QStringLiteral("No device connected")},
        {"StatusChip", "%1 연결됨", QStringLiteral("%1 connected")},
        {"ErrorStateView", "다시 시도", QStringLiteral("Try Again")},
    };
    startUpIn(Language::en);
    for (const Case &entry : cases)
        EXPECT_EQ(QCoreApplication::translate(entry.context, entry.key), entry.english) << entry.context << " " << entry.key;
}

} // namespace
