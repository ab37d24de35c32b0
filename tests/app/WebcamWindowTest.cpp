// The webcam section of the real main window against a simulated phone and the real camera
// program on the test PipeWire daemon: what reaches a camera client, and what the page shows
// when the camera program turns the app away.
#include "CameraExtensionProcess.h"
#include "MainWindowBench.h"
#include "TestCameraConsumer.h"

#include "media/CameraSinkConnection.h"
#include "platform/UserDefaults.h"

#include <QTest>

#include <gtest/gtest.h>

#include <pipewire/pipewire.h>

namespace {

const QString phone = QStringLiteral("galaxy");

// The phone's camera sends one picture group, a key frame and a second of frames that depend on
// it, then nothing more: a camera output that misses the key frame never shows the phone.
class WebcamWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    WebcamWindowTest()
        : MainWindowBench(phone)
    {
        plugInPhoneWithCompanion();
        simulator.setMirroringServer(phone, {{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30},
                                             {"loop", false}, {"audio", "unavailable"}});
    }

    static void SetUpTestSuite() { pw_init(nullptr, nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(CameraExtensionProcess::useFixtureDaemon());
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        startLookingForPhones();
        ASSERT_TRUE(bridgeConnects(20000));
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
        program.stop();
        for (const char *key : {"webcamNudge", "webcamSendToApps", "webcamMicGain"})
            UserDefaults::standard().remove(QString::fromLatin1(key));
    }

    // Opens "웹캠 · 마이크" and waits until the phone's camera shows on the page.
    void openWebcamPage()
    {
        ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("webcam")));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("surfaceState")); }, 30000))
            << "the phone's camera never showed";
    }

    qsizetype turnedAway() { return program.output().count(QStringLiteral("sink busy: turned away")); }

    CameraExtensionProcess program;
};

// The session's first picture group came before the camera output began; a camera client sees
// the phone's picture anyway, without waiting for a key frame that never comes.
TEST_F(WebcamWindowTest, TheFirstPictureReachesTheCameraClientAtOnce)
{
    TestCameraConsumer client("quorvanta-camera");
    ASSERT_NO_FATAL_FAILURE(openWebcamPage());
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sendingPill")); }, 20000)) << program.output().toStdString();

    const auto phoneFrames = [&] {
        const std::vector<TestCameraConsumer::Frame> frames = client.frames();
        return std::count_if(frames.begin(), frames.end(), [](const auto &frame) { return !frame.placeholder; });
    };
    EXPECT_TRUE(waitUntil([&] { return phoneFrames() > 0; }, 10000)) << "only the placeholder reached the camera";
}

// Another program holds the camera's input: the app's start is turned away, shown on the page,
// and tried again three times, each failing the same way; then it stops trying.
TEST_F(WebcamWindowTest, AStartTheCameraProgramTurnsAwayIsTriedThreeTimesMore)
{
    auto otherProducer = CameraSinkConnection::open(program.socketPath());
    ASSERT_TRUE(otherProducer) << otherProducer.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(openWebcamPage());

    ASSERT_TRUE(waitUntil([&] { return turnedAway() >= 4; }, 60000)) << program.output().toStdString();
    EXPECT_TRUE(shown(QStringLiteral("sendFailedPill")));
    EXPECT_EQ(find(QStringLiteral("sendFailedPill"))->property("text").toString(),
              QStringLiteral("가상 카메라에 연결하지 못했어요."));
    EXPECT_FALSE(shown(QStringLiteral("sendingPill")));
    QTest::qWait(6000);  // several of the pauses before a retry
    EXPECT_EQ(turnedAway(), 4);
}

// The toolbar's turn and the settings panel reach the page at once: the preview turns a quarter,
// "중지" stops the sending (the pill says so, the panel's switch is off), the volume reads what its
// slider was moved to, and the panel's switch sends again.
TEST_F(WebcamWindowTest, SettingsReachThePageAsTheyChange)
{
    ASSERT_NO_FATAL_FAILURE(openWebcamPage());
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sendingPill")); }, 20000)) << program.output().toStdString();
    QQuickItem *video = find(QStringLiteral("video"));
    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("rotateItem"))));
    EXPECT_TRUE(waitUntil([&] { return video->rotation() == 90; }, 3000)) << video->rotation();
    // Turned a quarter, the whole picture still fits: the box is the preview's, sideways.
    EXPECT_EQ(video->width(), video->parentItem()->height());

    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("stopSendingButton"))));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("sendOffPill")); }, 3000));
    EXPECT_EQ(find(QStringLiteral("sendOffPill"))->property("text").toString(),
              QStringLiteral("다른 앱 송출 꺼짐 · 설정에서 켤 수 있어요"));
    EXPECT_FALSE(shown(QStringLiteral("sendingPill")));

    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("settingsItem"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("settingsPopup")); }));
    QQuickItem *sending = find(QStringLiteral("sendToAppsToggle"));
    EXPECT_FALSE(sending->property("checked").toBool());

    QQuickItem *slider = find(QStringLiteral("gainSlider"));
    auto *handle = slider->property("handle").value<QQuickItem *>();
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(slider));
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const QPoint to = slider->mapToScene(QPointF(slider->width() + 20, slider->height() / 2)).toPoint();
    QTest::mousePress(mainWindow, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(mainWindow, from + (to - from) * step / 10);
    QTest::mouseRelease(mainWindow, Qt::LeftButton, {}, to);
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("gainText"))->property("text").toString() == QStringLiteral("400%"); }, 3000))
        << find(QStringLiteral("gainText"))->property("text").toString().toStdString();

    ASSERT_NO_FATAL_FAILURE(click(sending));
    EXPECT_TRUE(sending->property("checked").toBool());
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("sendingPill")); }, 20000));
    EXPECT_FALSE(shown(QStringLiteral("sendOffPill")));
}

} // namespace
