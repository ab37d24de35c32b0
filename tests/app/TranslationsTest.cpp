#include "adb/ADBError.h"
#include "adb/BundledTool.h"
#include "scrcpy/ScrcpyError.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The shipped translations, installed while the test runs.
class ShippedTranslation
{
public:
    explicit ShippedTranslation(const QString &language)
    {
        loaded = translator.load(QStringLiteral("quorvanta_") + language, QStringLiteral(":/i18n"));
        QCoreApplication::installTranslator(&translator);
    }
    ~ShippedTranslation() { QCoreApplication::removeTranslator(&translator); }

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
    const auto texts = [] {
        return QStringList{ADBError::toolUnavailable(QStringLiteral("x")).description(),
                           ADBError::nonZeroExit(3, QString()).description(),
                           ScrcpyError::connectionClosed().description(),
                           ScrcpyError::unsupportedCodec(0x68323635).description(),
                           BundledTool::ResourceError{QStringLiteral("scrcpy-server")}.description(),
                           QCoreApplication::translate("Localizable", "소통")};
    };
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
    for (const auto &[language, expected] : cases) {
        ShippedTranslation translation(language);
        ASSERT_TRUE(translation.loaded) << language.toStdString();
        EXPECT_EQ(texts(), expected) << language.toStdString();
    }
}

} // namespace
