#include "DesktopNoticeBench.h"
#include "support/WaylandDesktop.h"
#include "support/WaylandTestWindow.h"

#include "clipboard/Pasteboard.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

const QString copiedText = QStringLiteral("클립보드에 복사됐어요 · Ctrl+V로 붙여넣기");
const QString notCopiedText = QStringLiteral("아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요");

// One-time codes on a real Wayland compositor (tests/support/with-weston), whose clipboard
// other programs share: the notification says "copied" only when the compositor took the code.
class DesktopNoticesOnWaylandTest : public ::testing::Test, public DesktopNoticeBench
{
protected:
    void SetUp() override
    {
        connectNotifier();
        bridge().setApplicationActivator([this] { window.requestActivate(); });
        ASSERT_TRUE(window.showWithFocus());
    }

    void smsWithCode(const QString &code)
    {
        bridge().handleEvent(QStringLiteral("sms.received"), {{"body", "인증번호 [" + code + "]"}, {"address", "1588"}});
    }

    // The body of the notice of the given number (1 for the first), once it was posted.
    QString notice(int number)
    {
        const auto calls = server.waitForNotifyCalls(number);
        return calls.size() >= number ? calls[number - 1].body : QString();
    }

    WaylandTestWindow window;
};

// A second code with no input in between is refused: its notice says so, and the clipboard, as
// every program reads it, still holds the first code. The copy button then waits for the user's
// next click in our window, and the notice follows the code onto the clipboard.
TEST_F(DesktopNoticesOnWaylandTest, TheNoticeSaysCopiedOnlyWhenTheCompositorTookTheCode)
{
    ASSERT_TRUE(window.userClicks());
    smsWithCode(QStringLiteral("111111"));
    EXPECT_EQ(notice(1), "1588\n" + copiedText);

    smsWithCode(QStringLiteral("222222"));
    EXPECT_EQ(notice(2), "1588\n" + notCopiedText);
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("111111"));

    const uint refusedNotice = server.lastId();
    server.invokeAction(refusedNotice, QStringLiteral("GL_OTP_COPY"));
    ASSERT_TRUE(window.userClicks());
    const auto calls = server.waitForNotifyCalls(3);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[2].replacesId, refusedNotice);
    EXPECT_EQ(calls[2].summary, QStringLiteral("인증번호 222222"));
    EXPECT_EQ(calls[2].body, "1588\n" + copiedText);
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("222222"));
}

// Another program copied after our window's last input, without taking the keyboard from it (an X11
// program: a Wayland one takes the keyboard and gives it back with a newer serial): the code is not
// copied and says so.
TEST_F(DesktopNoticesOnWaylandTest, ACodeAfterAnotherProgramsNewerCopyIsNotCalledCopied)
{
    ASSERT_TRUE(window.userRestsThePointer());
    ASSERT_TRUE(WaylandDesktop::x11ProgramCopies(QStringLiteral("another program's text")));
    ASSERT_TRUE(waitUntil([] { return Pasteboard::general().plainText() == QStringLiteral("another program's text"); }));
    smsWithCode(QStringLiteral("333333"));
    EXPECT_EQ(notice(1), "1588\n" + notCopiedText);
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("another program's text"));
}

} // namespace
