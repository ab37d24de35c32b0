/*
 * Checks that user-visible texts follow the installed translation and fall back to their Korean
 * source when there is none. Each test builds its texts through a call made after a
 * ShippedTranslation is in place, because a lookup uses the translators installed at that moment.
 * The helper's scope is one loop round, so a language is removed before the next is loaded.
 * Expected lists are compared whole, so their order must match the order in which the texts are
 * built.
 */
#include "adb/ADBError.h"
#include "adb/BundledTool.h"
#include "messages/QuickReplyStore.h"
#include "scrcpy/ScrcpyError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// The shipped translations, installed while the test runs.
class ShippedTranslation
{
public:
    // The files come from the application's resources, for example ":/i18n/quorvanta_en" for "en".
    // A failed load does not throw, so callers must check loaded before trusting any comparison.
    explicit ShippedTranslation(const QString &language)
    {
        loaded = translator.load(QStringLiteral("quorvanta_") + language, QStringLiteral(":/i18n"));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs before the translator member is destroyed, so the application is not left with a
    // dangling pointer.
    ~ShippedTranslation() { QCoreApplication::removeTranslator(&translator); }

    // The application keeps only a pointer to this object, so it has to live as long as it is
    // installed.
    QTranslator translator;
    bool loaded = false;
};

struct TranslatedText
{
    QString language;
    QString shown;
    QString expected;
};

// Error descriptions are built when shown, so they follow the language; Korean stays as written.
TEST(TranslationsTest, ErrorDescriptionsAndSidebarHeadingsFollowTheLanguage)
{
    // A lambda rather than a stored list, so that every call looks the texts up again in the
    // current language. The empty message given with exit code 3 brings out the "unknown error"
    // wording.
    const auto texts = [] {
        return QStringList{ADBError::toolUnavailable(QStringLiteral("x")).description(),
                           ADBError::nonZeroExit(3, QString()).description(),
                           ScrcpyError::connectionClosed().description(),
                           ScrcpyError::unsupportedCodec(0x68323635).description(),
                           BundledTool::ResourceError{QStringLiteral("scrcpy-server")}.description(),
                           QCoreApplication::translate("Localizable", "소통")};
    };
    // No translator is installed yet, so the source strings themselves come back.
    EXPECT_EQ(texts(), (QStringList{"adb를 사용할 수 없습니다: x", "adb 오류(코드 3): 알 수 없는 오류",
                                    "기기와의 연결이 종료되었습니다.", "지원하지 않는 코덱입니다 (0x68323635).",
                                    "번들 리소스를 찾을 수 없습니다: scrcpy-server. 앱이 손상되었을 수 있으니 재설치하세요.",
                                    "소통"}));
    const QList<std::pair<QString, QStringList>> cases{
        {"en",
         {"adb is not available: x", "adb error (code 3): unknown error", "The connection to the device has ended.",
          "Unsupported codec (0x68323635).",
          "A bundled resource is missing: scrcpy-server. The app may be damaged; please reinstall it.",
          "Communication"}},
        {"ja", {"adb を使用できません: x", "adb エラー(コード 3): 不明なエラー", "デバイスとの接続が終了しました。",
                "対応していないコーデックです (0x68323635)。",
                "同梱リソースが見つかりません: scrcpy-server。アプリが破損している可能性があります。再インストールしてください。",
                "コミュニケーション"}},
        {"zh_Hans", {"无法使用 adb：x", "adb 错误（代码 3）：未知错误", "与设备的连接已断开。", "不支持的编解码器 (0x68323635)。",
                     "找不到随附的资源：scrcpy-server。应用可能已损坏，请重新安装。", "沟通"}},
    };
    // The translation is destroyed at the end of each round, so one language cannot cover gaps in
    // the next.
    for (const auto &[language, expected] : cases) {
        ShippedTranslation translation(language);
        ASSERT_TRUE(translation.loaded) << language.toStdString();
        EXPECT_EQ(texts(), expected) << language.toStdString();
    }
}

// The built-in quick replies are offered in each language, none left in Korean.
TEST(TranslationsTest, BuiltInQuickRepliesAreTranslated)
{
    // Syllables and jamo: \p{Hangul} also matches the CJK marks Korean shares with Japanese and Chinese.
    const QRegularExpression hangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{AC00}-\\x{D7A3}]"));
    for (const QString language : {"en", "ja", "zh_Hans"}) {
        ShippedTranslation translation(language);
        ASSERT_TRUE(translation.loaded) << language.toStdString();
        // The replies are fetched while the translator is installed. A lookup without a
        // translation returns its source text, so a forgotten Korean reply would show up as Hangul
        // here.
        for (const QString &reply : QuickReplyStore::builtInTemplates())
            EXPECT_FALSE(reply.contains(hangul)) << language.toStdString() << ": " << reply.toStdString();
    }
}

// A count reads right for one and for many in each language: one step, not "1 steps".
TEST(TranslationsTest, CountsTakeTheirLanguagesPluralForms)
{
    // The count both picks the plural form and replaces %n, while the folder name is filled into
    // %1 afterwards. The first argument of each lookup is the context, which has to match the one
    // in the translation files.
    const auto texts = [](int count) {
        return QStringList{QCoreApplication::translate("BuildNumberScene", "개발자가 되기까지 %n단계 남았습니다", nullptr, count),
                           QCoreApplication::translate("GalleryStore", "사진 %n장을 ‘%1’ 폴더에 저장했어요", nullptr, count)
                               .arg(QStringLiteral("Quorvanta")),
                           QCoreApplication::translate("StatusChip", "휴대폰 %n대 연결됨", nullptr, count)};
    };
    // Even without a translator %n is replaced, so a count of 1 gives "1단계" in the source text.
    EXPECT_EQ(texts(1), (QStringList{"개발자가 되기까지 1단계 남았습니다", "사진 1장을 ‘Quorvanta’ 폴더에 저장했어요", "휴대폰 1대 연결됨"}));
    const QList<std::tuple<QString, QStringList, QStringList>> cases{
        {"en",
         {"1 step left to become a developer", "Saved 1 photo to the ‘Quorvanta’ folder", "1 phone connected"},
         {"3 steps left to become a developer", "Saved 3 photos to the ‘Quorvanta’ folder", "3 phones connected"}},
        {"ja",
         {"デベロッパーになるまであと1ステップです", "写真1枚を「Quorvanta」フォルダに保存しました", "スマホ1台に接続済み"},
         {"デベロッパーになるまであと3ステップです", "写真3枚を「Quorvanta」フォルダに保存しました", "スマホ3台に接続済み"}},
        {"zh_Hans",
         {"再按 1 次即可成为开发者", "已将 1 张照片保存到“Quorvanta”文件夹", "已连接 1 部手机"},
         {"再按 3 次即可成为开发者", "已将 3 张照片保存到“Quorvanta”文件夹", "已连接 3 部手机"}},
    };
    // Counts of 1 and 3 reach both English forms: "1 step left" but "3 steps left". In the
    // Japanese and Chinese lists only the number changes, so there the two rows check that the
    // count is filled in.
    for (const auto &[language, one, many] : cases) {
        ShippedTranslation translation(language);
        ASSERT_TRUE(translation.loaded) << language.toStdString();
        EXPECT_EQ(texts(1), one) << language.toStdString();
        EXPECT_EQ(texts(3), many) << language.toStdString();
    }
}

} // namespace
