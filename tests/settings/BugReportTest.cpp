/*
 * Checks how a bug report is put together and then copied, saved or sent. The file chooser and the
 * sender are static hooks shared by the whole process, so tests replace them with lambdas that
 * record what they get and decide the outcome. The report keeps one error text for saving and one
 * for sending, and a later success clears it.
 */
#include "platform/LogRedaction.h"
#include "settings/BugReport.h"
#include "settings/FileChooser.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class BugReportTest : public ::testing::Test
{
protected:
    // The hooks hold lambdas that refer to locals of the finished test, so they must be gone
    // before another test can call them. Secrets left behind would mask text in later tests.
    ~BugReportTest() override
    {
        FileChooser::setSaveChoice({});
        BugReport::setSender({});
        LogRedaction::forgetSecrets();
    }

    // A file that cannot be opened gives the same empty text as an empty file.
    static QString contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    BugReport report;
};

TEST_F(BugReportTest, ComposesTheDescriptionOrItsAbsenceBeforeTheDiagnostics)
{
    EXPECT_EQ(BugReport::reportText({}, {}), QStringLiteral("[문제 설명]\n(작성 안 함)\n\n"));
    // Only an empty text counts as not written.
    EXPECT_EQ(BugReport::reportText(QStringLiteral("  \n"), QStringLiteral("D")), QStringLiteral("[문제 설명]\n  \n\n\nD"));
    EXPECT_EQ(BugReport::reportText(QStringLiteral("검은 화면"), QStringLiteral("=== Quorvanta 진단 정보 ===")),
              QStringLiteral("[문제 설명]\n검은 화면\n\n=== Quorvanta 진단 정보 ==="));
}

TEST_F(BugReportTest, CopyPutsTheReportOnTheClipboardAndStaysCopied)
{
    report.setDetail(QStringLiteral("멈춰요"));
    report.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("[문제 설명]\n멈춰요\n\n"));
    EXPECT_TRUE(report.copied());
    report.setDetail(QStringLiteral("멈춰요, 다시"));
    report.setDiagnostics(QStringLiteral("diag"));
    // Editing the report does not reset the copied mark; the clipboard keeps the earlier text
    // until the next copy().
    EXPECT_TRUE(report.copied());
    report.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("[문제 설명]\n멈춰요, 다시\n\ndiag"));
}

TEST_F(BugReportTest, SavesTheChosenFileAsUtf8AndReplacesAnOldOne)
{
    const QString path = folder.filePath(QStringLiteral("Quorvanta-진단.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 53 bytes are longer than the 48 of the new report, so writing over them without
    // truncating would leave a tail of five.
    old.write("an older and much longer report that must go entirely");
    old.close();
    QString suggested;
    FileChooser::setSaveChoice([&](const QString &name) -> std::optional<QString> {
        suggested = name;
        return path;
    });
    report.setDiagnostics(QStringLiteral("배터리: 82%"));
    report.save();
    EXPECT_EQ(suggested, QStringLiteral("Quorvanta-진단.txt"));
    EXPECT_EQ(contents(path), QStringLiteral("[문제 설명]\n(작성 안 함)\n\n배터리: 82%"));
    EXPECT_TRUE(report.saveError().isEmpty());
}

TEST_F(BugReportTest, AFailedSaveSaysSoAndLeavesNoFile)
{
    // A plain file stands where the path needs a folder, so opening the report fails whatever the
    // user's permissions are.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath(QStringLiteral("not-a-folder/report.txt"));
    EXPECT_FALSE(report.saveTo(path));
    EXPECT_TRUE(report.saveError().startsWith(QStringLiteral("리포트를 저장하지 못했어요"))) << report.saveError().toStdString();
    EXPECT_FALSE(QFile::exists(path));

    // A later save that works clears the message.
    EXPECT_TRUE(report.saveTo(folder.filePath(QStringLiteral("ok.txt"))));
    EXPECT_TRUE(report.saveError().isEmpty());
}

TEST_F(BugReportTest, ACancelledSaveWritesNothing)
{
    // An empty optional means that the user cancelled. That is no failure, so no error is shown.
    FileChooser::setSaveChoice([](const QString &) { return std::optional<QString>(); });
    report.save();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(report.saveError().isEmpty());
}

TEST_F(BugReportTest, SendsTheDescriptionAsTypedAndTheDiagnosticsWithSecretsMasked)
{
    // Only this code is registered as a secret and is masked wherever it stands. The second value
    // below is never registered and is masked because it follows "token=".
    LogRedaction::addSecret(QStringLiteral("K7Q2ZP9W4MNB"));
    // The starting value differs from an empty text, so the check below proves that the sender was
    // called and got the empty description itself, not the "(작성 안 함)" that copied and saved
    // reports carry.
    QString sentDetail = QStringLiteral("unset");
    QString sentDiagnostics;
    BugReport::setSender([&](const QString &detail, const QString &diagnostics) {
        sentDetail = detail;
        sentDiagnostics = diagnostics;
        return QStringLiteral("event-1");
    });
    report.setDiagnostics(QStringLiteral("12:00:00 [bridge] code K7Q2ZP9W4MNB via ws://h/b?token=OTHERSECRET1"));
    EXPECT_EQ(report.send(), QStringLiteral("event-1"));
    EXPECT_EQ(sentDetail, QString());
    EXPECT_EQ(sentDiagnostics, QStringLiteral("12:00:00 [bridge] code <redacted> via ws://h/b?token=<redacted>"));
    EXPECT_TRUE(report.sendError().isEmpty());
}

// Without a report address nothing goes out: the report says so, and a later send that works clears it.
TEST_F(BugReportTest, ASendThatCannotGoOutSaysSoAndHowToPassTheReportOn)
{
    bool reachable = false;
    // An empty id from the sender means that the report did not go out. The lambda reads the flag
    // by reference, so flipping it later is enough to make the next send work.
    BugReport::setSender([&](const QString &, const QString &) { return reachable ? QStringLiteral("event-2") : QString(); });
    EXPECT_EQ(report.send(), QString());
    EXPECT_EQ(report.sendError(), QStringLiteral("리포트를 보낼 수 없어요. ‘복사’나 ‘파일로 저장’으로 전해 주세요."));
    reachable = true;
    EXPECT_EQ(report.send(), QStringLiteral("event-2"));
    EXPECT_TRUE(report.sendError().isEmpty());

    // The application's own sender, with crash reporting never started: no address.
    BugReport::setSender({});
    EXPECT_EQ(report.send(), QString());
    EXPECT_FALSE(report.sendError().isEmpty());
}

} // namespace
