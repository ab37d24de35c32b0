#include "support/WaylandDesktop.h"
#include "support/WaylandTestWindow.h"

#include "clipboard/Pasteboard.h"
#include "clipboard/QtClipboardBackend.h"
#include "clipboard/SecretMark.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

// A window of ours with the compositor's focus, as the application's main window has it. The
// compositor takes a clipboard write only when its serial (Qt's last input event) is newer than
// the current selection's, and says nothing when it refuses one.
class PasteboardOnWaylandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        ASSERT_TRUE(window.showWithFocus());
    }

    // The compositor announces the new selection to our window when it gets the focus back.
    bool otherProgramCopies(const QString &text)
    {
        return window.otherProgramCopies(text) && QTest::qWaitFor([&] { return pasteboard.plainText() == text; }, 10000);
    }

    // Through the XWayland bridge, with a serial newer than any our window was given; the keyboard
    // stays with our window.
    bool x11ProgramCopies(const QString &text)
    {
        return WaylandDesktop::x11ProgramCopies(text)
               && QTest::qWaitFor([&] { return pasteboard.plainText() == text; }, 10000);
    }

    // The phone's copy, reported by each of its two sessions at once; whether it landed.
    bool phoneCopies(const QString &text)
    {
        auto first = pasteboard.setPhoneText(text);
        auto second = pasteboard.setPhoneText(text);
        const bool firstLanded = QCoro::waitFor(std::move(first));
        return QCoro::waitFor(std::move(second)) || firstLanded;
    }

    // What every program pastes after a phone copy: the phone's text, or what the clipboard held
    // before, never nothing; the phone's text whenever the app says it landed. Empty when so. The
    // XWayland bridge takes the X11 clipboard over a moment after the compositor's changes.
    static QString wrongReading(const QString &before, const QString &phoneText, bool landed)
    {
        const QString wayland = WaylandDesktop::otherProgramPastes();
        if (wayland != phoneText && (landed || wayland != before))
            return QStringLiteral("a Wayland program reads \"%1\"").arg(wayland);
        if (!WaylandDesktop::x11ProgramsShareTheClipboardUnfocused())
            return {};
        QString x11;
        if (!QTest::qWaitFor([&] { return (x11 = WaylandDesktop::x11ProgramPastes()) == wayland; }, 10000))
            return QStringLiteral("an X11 program reads \"%1\"").arg(x11);
        return {};
    }

    // As above, read by an X11 program only: on mutter a Wayland program's paste gives our window
    // the keyboard when it is done, which would end a case where another program has it.
    static QString wrongX11Reading(const QString &before, const QString &phoneText, bool landed)
    {
        QString x11;
        const auto acceptable = [&] { return x11 == phoneText || (!landed && x11 == before); };
        if (!QTest::qWaitFor([&] { x11 = WaylandDesktop::x11ProgramPastes(); return acceptable(); }, 10000))
            return QStringLiteral("an X11 program reads \"%1\"").arg(x11);
        return {};
    }

    // The user's most common case: another program has the keyboard, so the compositor tells the
    // app nothing of what it does with a write. Each phone copy follows a desktop copy; the pointer
    // crossed a window of ours just before, giving the app a serial newer than the desktop's copy
    // (the compositor takes the write, and only its source can give the text to those who paste),
    // or it did not. Either way what every program pastes is one of the two texts.
    void phoneCopiesWhileAnotherProgramHasTheKeyboard(bool pointerCrossesOurWindow)
    {
        auto other = std::make_unique<WaylandDesktop::OtherProgramWindow>();
        ASSERT_TRUE(other->isOpen());
        ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 10000));
        const bool mutter = WaylandDesktop::compositor() == WaylandDesktop::Compositor::mutter;
        for (int copy = 1; copy <= 5; ++copy) {
            const QString before = QStringLiteral("desktop copy %1").arg(copy);
            const QString phoneText = QStringLiteral("폰 복사 %1").arg(copy);
            // Mutter gives our window the keyboard when wl-copy's closes: an X11 program copies there.
            if (mutter)
                ASSERT_TRUE(WaylandDesktop::x11ProgramCopies(before));
            else
                ASSERT_TRUE(WaylandDesktop::otherProgramCopies(before));
            ASSERT_TRUE(window.userMovesThePointerAway());
            if (pointerCrossesOurWindow) {
                ASSERT_TRUE(window.userRestsThePointer());
            }
            const bool landed = phoneCopies(phoneText);
            const QString wrong = mutter ? wrongX11Reading(before, phoneText, landed) : wrongReading(before, phoneText, landed);
            EXPECT_TRUE(wrong.isEmpty()) << "copy " << copy << ": " << wrong.toStdString();
        }

        // The next test's window finds the pointer over it, as the others do.
        other.reset();
        ASSERT_TRUE(window.hasFocus());
        ASSERT_TRUE(window.userClicks());
    }

    WaylandTestWindow window;
    Pasteboard &pasteboard = Pasteboard::general();
};

TEST_F(PasteboardOnWaylandTest, AWriteTheCompositorTookIsOnTheClipboardOfEveryProgram)
{
    ASSERT_TRUE(window.userClicks());
    EXPECT_TRUE(QCoro::waitFor(pasteboard.setSensitiveText(QStringLiteral("111111"))));
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("111111"));
    EXPECT_TRUE(pasteboard.holdsSecret());
}

// A second code with no input in between carries the same serial (the click is over, its release
// too, before the first code): weston refuses it, however busy it is. The first code stays on the
// clipboard as we wrote it, with the secret's mark for every program. Nothing changed, as every
// program reads it, even once another program took the focus to paste.
TEST_F(PasteboardOnWaylandTest, ASecondWriteWithoutInputInBetweenIsRefusedAndTheFirstCodeStaysASecret)
{
    if (!WaylandDesktop::refusesWritesNotNewerThanTheClipboard())
        GTEST_SKIP() << "the compositor takes a write with the clipboard's serial";
    ASSERT_TRUE(window.userClicks());
    ASSERT_TRUE(QCoro::waitFor(pasteboard.setSensitiveText(QStringLiteral("121212"))));
    const int changeCount = pasteboard.changeCount();
    QSignalSpy changed(&pasteboard, &Pasteboard::changed);
    EXPECT_FALSE(QCoro::waitFor(pasteboard.setSensitiveText(QStringLiteral("343434"))));
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("121212"));
    EXPECT_TRUE(WaylandDesktop::otherProgramSeesTypes().contains(QStringLiteral("x-kde-passwordManagerHint")));
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("121212"));
    EXPECT_TRUE(pasteboard.holdsSecret());
    EXPECT_EQ(pasteboard.changeCount(), changeCount);
    EXPECT_TRUE(changed.isEmpty());
}

// Another program's copy is newer than our window's last input and focus: our write is refused,
// and is no change: the clipboard keeps that program's text. Later copies of other programs are
// seen as before.
TEST_F(PasteboardOnWaylandTest, AfterARefusedWriteTheClipboardReadsWhatOtherProgramsCopy)
{
    if (!WaylandDesktop::refusesWritesNotNewerThanTheClipboard())
        GTEST_SKIP() << "the compositor takes a write older than the clipboard";
    ASSERT_TRUE(window.userClicks());
    ASSERT_TRUE(x11ProgramCopies(QStringLiteral("another program's text")));
    const int changeCount = pasteboard.changeCount();
    EXPECT_FALSE(QCoro::waitFor(pasteboard.setPlainText(QStringLiteral("the phone's text"))));
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("another program's text"));
    EXPECT_FALSE(pasteboard.holdsSecret());
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("another program's text"));
    EXPECT_EQ(pasteboard.changeCount(), changeCount);

    QSignalSpy changed(&pasteboard, &Pasteboard::changed);
    ASSERT_TRUE(otherProgramCopies(QStringLiteral("copied later")));
    EXPECT_FALSE(changed.isEmpty());
}

// Our copy is served from the app itself to every program that pastes, the app included (which
// reads a clipboard while its main thread waits), in each type other toolkits ask a text for.
TEST_F(PasteboardOnWaylandTest, EveryProgramReadsOurTextInEveryTypeItAsksFor)
{
    ASSERT_TRUE(window.userClicks());
    const QString code = QStringLiteral("코드 565656");
    ASSERT_TRUE(QCoro::waitFor(pasteboard.setSensitiveText(code)));

    const QMimeData *inTheApp = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(inTheApp, nullptr);
    EXPECT_EQ(inTheApp->text(), code);
    EXPECT_TRUE(SecretMark::isOn(*inTheApp));
    for (const char *type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT", "STRING"})
        EXPECT_EQ(QString::fromUtf8(window.otherProgramPastesAs(QLatin1String(type))), code) << type;
    EXPECT_EQ(window.otherProgramPastesAs(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
}

// Images go as PNG, what other programs ask for; the app reads its own image back the same.
TEST_F(PasteboardOnWaylandTest, EveryProgramReadsOurImage)
{
    ASSERT_TRUE(window.userClicks());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(QCoro::waitFor(pasteboard.setImage(image)));

    EXPECT_EQ(pasteboard.image().convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(QImage::fromData(window.otherProgramPastesAs(QStringLiteral("image/png")), "PNG")
                  .convertToFormat(QImage::Format_RGB32),
              image);
}

// A code that could not land waits for the user's next input in our window, which gives it a
// serial the compositor takes.
TEST_F(PasteboardOnWaylandTest, ARefusedCodeWaitingToBeCopiedLandsAtTheUsersNextClick)
{
    if (!WaylandDesktop::refusesWritesNotNewerThanTheClipboard())
        GTEST_SKIP() << "the compositor takes a write older than the clipboard";
    ASSERT_TRUE(window.userRestsThePointer());
    ASSERT_TRUE(x11ProgramCopies(QStringLiteral("newer than our last input")));
    QSignalSpy landed(&pasteboard, &Pasteboard::pendingSecretLanded);
    EXPECT_FALSE(QCoro::waitFor(pasteboard.setSensitiveTextWhenPossible(QStringLiteral("787878"))));
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("newer than our last input"));

    ASSERT_TRUE(window.userClicks());
    ASSERT_TRUE(landed.size() == 1 || landed.wait(5000));
    EXPECT_EQ(landed.first().first().toString(), QStringLiteral("787878"));
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("787878"));
}

TEST_F(PasteboardOnWaylandTest, APhoneCopyWhileAnotherProgramHasTheKeyboardNeverEmptiesTheClipboard)
{
    phoneCopiesWhileAnotherProgramHasTheKeyboard(true);
}

TEST_F(PasteboardOnWaylandTest, APhoneCopyWhileAnotherProgramHasTheKeyboardAndThePointerNeverEmptiesTheClipboard)
{
    phoneCopiesWhileAnotherProgramHasTheKeyboard(false);
}

// The window gets the keyboard back with no click of the user (another program's window closed,
// or a key moved the focus): the compositor's serial for that focus is the newest the app has,
// and a phone copy written with it lands.
TEST_F(PasteboardOnWaylandTest, APhoneCopyLandsWhenTheWindowGotTheKeyboardWithoutAClick)
{
    ASSERT_TRUE(window.userClicks());
    auto other = std::make_unique<WaylandDesktop::OtherProgramWindow>();
    ASSERT_TRUE(other->isOpen());
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 10000));
    ASSERT_TRUE(WaylandDesktop::otherProgramCopies(QStringLiteral("copied while away")));
    other.reset();
    ASSERT_TRUE(window.hasFocus());

    const QString phoneText = QStringLiteral("폰 복사 초점");
    EXPECT_TRUE(phoneCopies(phoneText));
    EXPECT_EQ(window.otherProgramPastes(), phoneText);
    EXPECT_TRUE(wrongReading(QString(), phoneText, true).isEmpty());
    ASSERT_TRUE(window.userClicks());
}

// Sway draws a window's title bar itself: a click there gives the window the keyboard without a
// click's serial. Elsewhere the title bar is Qt's, a part of the window, and a click on it is a
// click inside.
TEST_F(PasteboardOnWaylandTest, APhoneCopyLandsAfterAClickOnTheWindowsTitleBar)
{
    if (WaylandDesktop::compositor() != WaylandDesktop::Compositor::sway)
        GTEST_SKIP() << "the title bar is a part of the window here";
    ASSERT_TRUE(window.showsATitleBar(true));
    for (int copy = 1; copy <= 3; ++copy) {
        auto other = std::make_unique<WaylandDesktop::OtherProgramWindow>();
        ASSERT_TRUE(other->isOpen());
        ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, 10000));
        const QString before = QStringLiteral("desktop copy %1").arg(copy);
        ASSERT_TRUE(WaylandDesktop::otherProgramCopies(before));
        ASSERT_TRUE(window.userClicksTheTitleBar());

        const QString phoneText = QStringLiteral("폰 복사 제목 %1").arg(copy);
        EXPECT_TRUE(phoneCopies(phoneText)) << "copy " << copy;
        const QString wrong = wrongReading(before, phoneText, true);
        EXPECT_TRUE(wrong.isEmpty()) << "copy " << copy << ": " << wrong.toStdString();
        other.reset();
        ASSERT_TRUE(window.hasFocus());
    }
    ASSERT_TRUE(window.showsATitleBar(false));
    ASSERT_TRUE(window.userClicks());
}

// The compositor decides about a second write with the same serial: one rule takes it, another
// refuses it; either way the clipboard holds one of the two texts.
TEST_F(PasteboardOnWaylandTest, TwoPhoneCopiesWithoutInputInBetweenLeaveOneOfThemOnTheClipboard)
{
    ASSERT_TRUE(window.userClicks());
    const QString first = QStringLiteral("폰 복사 하나");
    ASSERT_TRUE(phoneCopies(first));
    const QString second = QStringLiteral("폰 복사 둘");
    const bool landed = phoneCopies(second);
    const QString wrong = wrongReading(first, second, landed);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    EXPECT_EQ(pasteboard.plainText(), landed ? second : first);
}

// At quit the owner of the app's sources goes while its queue may still handle a write's answer.
TEST_F(PasteboardOnWaylandTest, AClipboardOwnerDestroyedWhileItWritesStopsCleanly)
{
    ASSERT_TRUE(window.userClicks());
    auto owner = std::make_unique<QtClipboardBackend>(QGuiApplication::clipboard());
    auto *data = new QMimeData;
    data->setText(QStringLiteral("written at quit"));
    auto writing = owner->write(data);
    owner.reset();
    EXPECT_FALSE(QCoro::waitFor(std::move(writing)));

    ASSERT_TRUE(window.userClicks());
    EXPECT_TRUE(QCoro::waitFor(pasteboard.setPlainText(QStringLiteral("after the quit"))));
    EXPECT_EQ(window.otherProgramPastes(), QStringLiteral("after the quit"));
}

} // namespace
