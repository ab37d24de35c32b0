#include "MainWindowBench.h"

#include "adb/DeviceManager.h"
#include "app/SceneRouter.h"
#include "clipboard/Pasteboard.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R58M");
const QString code = QStringLiteral("ABCD2345EFGH");

// The application's windows with the real companion bridge, against a simulated phone whose
// companion app answers.
class PhoneActionsWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    PhoneActionsWindowTest()
        : MainWindowBench(serial)
    {}

    void SetUp() override
    {
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        simulator.setProperties(serial, {{QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                         {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        QDir().mkpath(gallery());
        defaults.set(QStringLiteral("galleryFolder"), gallery());
        companion.install();
        companion.setCode(code);
        companion.start();

        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        // The devices page, shown first, connects the bridge to the ready phone.
        delegate->deviceManager()->refresh();
        ASSERT_TRUE(bridgeConnects(15000)) << bridge().failureMessage().toStdString();
        simulator.clearInvocations();
    }
    void TearDown() override
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            window->close();
        engine.clearComponentCache();
    }

    // No phone is served: only the devices page asks the bridge for one.
    AppDelegate::Parts parts() override
    {
        AppDelegate::Parts parts = MainWindowBench::parts();
        parts.makePhoneFinder = [](const DeviceManager &) { return std::make_unique<FakePhones>(); };
        return parts;
    }

    static void press(QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }
    QString gallery() const { return folder.filePath(QStringLiteral("gallery")); }
};

// The mirroring section's toolbar offers screenshots and recordings of the connected phone and
// takes the screenshot through the bridge.
TEST_F(PhoneActionsWindowTest, MirrorToolbarOffersScreenshotAndRecordingOfTheConnectedPhone)
{
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("mirror")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("screenshotItem")); }, 10000));
    QQuickItem *recording = find(QStringLiteral("recordingItem"));
    ASSERT_TRUE(recording && recording->isVisible());
    EXPECT_EQ(find(QStringLiteral("screenshotItem"))->property("text").toString(), QStringLiteral("스크린샷"));
    EXPECT_EQ(recording->property("text").toString(), QStringLiteral("화면 녹화"));

    press(find(QStringLiteral("screenshotItem")));
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("screencap")) > 0; }, 10000));
}

// "화면 녹화" pressed as a user presses it records the phone's screen; pressed again it stops the
// recording, which the computer then fetches.
TEST_F(PhoneActionsWindowTest, RecordingButtonRecordsUntilPressedAgain)
{
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("mirror")));
    QQuickItem *recording = find(QStringLiteral("recordingItem"));
    ASSERT_TRUE(recording && recording->isVisible());

    click(recording);
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("screenrecord")) == 1; }, 10000));
    EXPECT_TRUE(waitUntil([&] { return recording->property("text").toString() == QStringLiteral("녹화 정지"); }, 5000));

    click(recording);
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("pkill")) >= 1; }, 10000));
    // The phone finishes the file, then it is pulled: slow in the sanitizer build beside seven other tests.
    EXPECT_TRUE(waitUntil([&] { return recording->property("text").toString() == QStringLiteral("화면 녹화"); }, 30000));
    EXPECT_EQ(QDir(gallery()).entryList({QStringLiteral("*.mp4")}, QDir::Files).size(), 1);
}

// Ctrl+Shift+V with a one-time code on the clipboard sends nothing and says why, as the quick action
// and the tray do; an ordinary text goes and says so.
TEST_F(PhoneActionsWindowTest, SendingTheClipboardWithTheShortcutSaysWhatBecameOfIt)
{
    ASSERT_TRUE(QCoro::waitFor(Pasteboard::general().setSensitiveText(QStringLiteral("616161"))));
    mainWindow->requestActivate();
    QTest::keyClick(mainWindow, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(waitUntil([&] { return shownText(QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요")); }, 10000));
    EXPECT_FALSE(companion.receivedTypes().contains(QStringLiteral("clipboard.set")));

    Pasteboard::general().setPlainText(QStringLiteral("회의 10시"));
    QTest::keyClick(mainWindow, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(waitUntil([&] { return shownText(QStringLiteral("클립보드를 폰으로 보냈어요")); }, 10000));
    EXPECT_TRUE(companion.receivedTypes().contains(QStringLiteral("clipboard.set")));
}

// An app window that could not open offers the phone's own screen: the app is launched there
// through the bridge, and the window closes.
TEST_F(PhoneActionsWindowTest, FailedAppWindowOpensTheAppOnThePhoneAndCloses)
{
    simulator.setFault(QStringLiteral("-s R58M push"), 1, {}, QStringLiteral("adb: error: failed to copy\n"));
    delegate->scenes()->openAppWindow({{"serial", serial}, {"package", "com.example.notes"}, {"label", "Notes"},
                                       {"width", 1080}, {"height", 2340}, {"dpi", 420}});
    QQuickWindow *appWindow = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        appWindow = shownWindow(QStringLiteral("appWindow"));
        return appWindow && shown(QStringLiteral("openOnPhoneButton"), appWindow);
    }, 20000));
    QPointer<QQuickWindow> watched(appWindow);
    press(find(QStringLiteral("openOnPhoneButton"), appWindow));
    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("monkey")) == 1; }, 10000));
    for (const auto &invocation : simulator.invocations()) {
        if (invocation.argv.contains(QStringLiteral("monkey"))) {
            EXPECT_TRUE(invocation.argv.contains(QStringLiteral("com.example.notes"))) << invocation.argv.join(u' ').toStdString();
        }
    }
    EXPECT_TRUE(waitUntil([&] { return !watched || !watched->isVisible(); }, 5000));
}

} // namespace
