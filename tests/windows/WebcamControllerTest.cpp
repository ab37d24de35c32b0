#include "AbsentMicDevice.h"
#include "SimulatedPhone.h"

#include "adb/DeviceManager.h"
#include "engine/ScrcpyEngine.h"
#include "media/VirtualMicSink.h"
#include "platform/UserDefaults.h"
#include "windows/WebcamController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(WebcamController, CameraSizeAndBitRateFollowShapeAndQuality)
{
    struct Case {
        const char *aspect, *quality, *size;
        int bitRate;
    };
    for (const Case &c : {Case{"16:9", "720", "1280x720", 8000000}, Case{"16:9", "1080", "1920x1080", 12000000},
                          Case{"4:3", "1080", "1440x1080", 12000000}, Case{"9:16", "2160", "2160x3840", 28000000},
                          Case{"1:1", "1080", "1920x1080", 12000000}, Case{"16:9", "480", "1920x1080", 8000000}}) {
        EXPECT_EQ(WebcamController::cameraSize(c.aspect, c.quality), c.size) << c.aspect << " " << c.quality;
        EXPECT_EQ(WebcamController::videoBitRate(c.quality), c.bitRate) << c.quality;
    }
}

// The controller with the simulated phone, a virtual camera whose node is there but whose
// program does not answer on its socket, and a microphone that is not installed.
class WebcamControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        phone.configureServer({{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true},
                               {"audio", "unavailable"}});
        controller.setEngine(&engine);
        controller.setDeviceManager(&devices);
        devices.refresh();
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.hasDevice(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.status() == VirtualCamera::Status::installed; }, 5000));
    }
    void TearDown() override
    {
        controller.pageHidden();
        for (const char *key : {"webcamSendToApps", "webcamMicGain", "webcamFps", "webcamAutoOrient", "webcamNudge"})
            UserDefaults::standard().remove(QString::fromLatin1(key));
    }
    int sessions() { return phone.commandLinesContaining(QStringLiteral("app_process")).size(); }

    VirtualCamera::Device cameraDevice()
    {
        VirtualCamera::Device device;
        device.find = [] { return tl::expected<bool, QString>(true); };
        device.launch = [] { return tl::expected<void, QString>(); };
        device.socketPath = [this] { return m_folder.filePath(QStringLiteral("nobody.sock")); };
        return device;
    }

    QTemporaryDir m_folder;
    SimulatedPhone phone;
    DeviceManager devices;
    ScrcpyEngine engine;
    VirtualCamera camera{cameraDevice(), m_folder.filePath(QStringLiteral("vcam.log"))};
    VirtualMicSink sink;
    VirtualMic mic{sink, absentMicDevice()};
    WebcamController controller{camera, mic};
};

// Streaming starts the camera output; a camera program that does not answer is shown, never
// as sending, and tried again three times, each failing with the same text.
TEST_F(WebcamControllerTest, StreamingStartsTheCameraOutputAndAFailedStartIsShownAndRetriedThreeTimes)
{
    QSignalSpy failures(&camera, &VirtualCamera::streamFailed);
    controller.pageShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 20000))
        << engine.failureMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.sendFailure().isEmpty(); }, 5000));
    EXPECT_FALSE(controller.cameraSending());
    // The first start and three retries after their pauses.
    const int attempts = 1 + WebcamController::maxReconnects;
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures.count() >= attempts; }, 4 * attempts * WebcamController::reconnectDelayMs))
        << failures.count();
    // No fifth attempt comes after a further pause.
    QTest::qWait(2 * WebcamController::reconnectDelayMs);
    EXPECT_EQ(failures.count(), attempts);
    EXPECT_FALSE(controller.cameraSending());
}

// Settings outside the session key change nothing but what they name; settings of the key
// restart only a running session.
TEST_F(WebcamControllerTest, SettingsRestartOnlyARunningSession)
{
    controller.pageShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 20000));
    const int running = sessions();

    UserDefaults::standard().set(QStringLiteral("webcamMicGain"), 1000.0);
    EXPECT_FLOAT_EQ(engine.micGain(), 4.0f);
    UserDefaults::standard().set(QStringLiteral("webcamMicGain"), 5.0);
    EXPECT_FLOAT_EQ(engine.micGain(), 0.1f);
    UserDefaults::standard().set(QStringLiteral("webcamNudge"), 90);
    QTest::qWait(300);
    EXPECT_EQ(sessions(), running);
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::streaming);

    UserDefaults::standard().set(QStringLiteral("webcamAutoOrient"), false);
    EXPECT_EQ(controller.settings()->rotation(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sessions() == running + 1; }, 10000));

    engine.stop();
    UserDefaults::standard().set(QStringLiteral("webcamFps"), 60);
    QTest::qWait(500);
    EXPECT_EQ(sessions(), running + 1);
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::stopped);
}

// Four presses of the rotate button come back to upright.
TEST_F(WebcamControllerTest, RotateStepsAQuarterTurn)
{
    QList<int> seen;
    for (int press = 0; press < 4; ++press) {
        controller.rotate();
        seen << controller.settings()->rotation();
    }
    EXPECT_EQ(seen, QList<int>({90, 180, 270, 0}));
}

} // namespace
