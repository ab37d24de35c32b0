#include "AbsentMicDevice.h"
#include "CameraExtensionProcess.h"
#include "SimulatedPhone.h"
#include "TestCameraConsumer.h"

#include "adb/DeviceManager.h"
#include "engine/ScrcpyEngine.h"
#include "media/VirtualMicSink.h"
#include "windows/WebcamController.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pipewire/pipewire.h>

namespace {

using namespace std::chrono_literals;

// The webcam session against the real camera program on the test PipeWire daemon, read by a
// camera client as any other program would. The phone sends one picture group: a key frame
// and a second of frames that depend on it, then nothing more.
class WebcamCameraOutputTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { pw_init(nullptr, nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(CameraExtensionProcess::useFixtureDaemon());
        ASSERT_TRUE(program.start()) << program.output().toStdString();
        phone.configureServer({{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", false},
                               {"audio", "unavailable"}});
        controller.setEngine(&engine);
        controller.setDeviceManager(&devices);
        devices.refresh();
        ASSERT_TRUE(waitUntil([&] { return controller.hasDevice(); }, 10000));
        ASSERT_TRUE(waitUntil([&] { return camera.status() == VirtualCamera::Status::installed; }, 5000));
    }
    void TearDown() override
    {
        controller.pageHidden();
        program.stop();
    }

    VirtualCamera::Device cameraDevice()
    {
        VirtualCamera::Device device;
        device.find = [] { return tl::expected<bool, QString>(true); };
        device.launch = [] { return tl::expected<void, QString>(); };
        device.socketPath = [this] { return program.socketPath(); };
        return device;
    }

    QTemporaryDir folder;
    CameraExtensionProcess program;
    SimulatedPhone phone;
    DeviceManager devices;
    ScrcpyEngine engine;
    VirtualCamera camera{cameraDevice(), folder.filePath(QStringLiteral("vcam.log"))};
    VirtualMicSink sink;
    VirtualMic mic{sink, absentMicDevice()};
    WebcamController controller{camera, mic};
};

// The session's first key frame came before the camera output began; the camera shows the
// phone's picture anyway, without waiting for a key frame that never comes.
TEST_F(WebcamCameraOutputTest, TheFirstPictureGroupReachesTheCameraThoughItBeganBeforeTheOutput)
{
    TestCameraConsumer reader("quorvanta-camera");
    controller.pageShown();
    ASSERT_TRUE(waitUntil([&] { return camera.isSending(); }, 20000))
        << engine.failureMessage().toStdString() << camera.streamError().toStdString();
    const auto phoneFrames = [&] {
        const std::vector<TestCameraConsumer::Frame> frames = reader.frames();
        return std::count_if(frames.begin(), frames.end(), [](const auto &frame) { return !frame.placeholder; });
    };
    EXPECT_TRUE(waitUntil([&] { return phoneFrames() > 0; }, 10000)) << "only the placeholder reached the camera";
}

} // namespace
