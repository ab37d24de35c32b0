/*
 * Runs a VirtualCamera against the camera program in its own process and judges the result from a
 * TestCameraConsumer, a client of the same PipeWire daemon. Encoded samples of a clip pass through
 * CameraFramePipe into the camera, and the reader tells them from the placeholder frames shown
 * without a stream. The camera's results arrive through the Qt event loop, so the tests keep it
 * turning on the main thread while they wait. After each test the fixture ends a program that the
 * device's launch started.
 */
#include "CameraExtensionProcess.h"
#include "H264Clip.h"
#include "TestCameraConsumer.h"

#include "media/CameraFramePipe.h"
#include "media/VirtualCamera.h"
#include "scrcpy/H264Assembler.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Tests the condition before the clock, so one that already holds succeeds without processing an
// event. False means it still failed once timeoutMs had passed.
bool settles(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The clip's config goes into the assembler before the first frame. Samples come out one per
// frame, in clip order.
std::vector<H264Sample> cameraSamples(const QString &folder)
{
    const H264Clip clip = H264Clip::make(folder, 1280, 720, 30, 60);
    H264Assembler assembler;
    assembler.update(clip.config);
    std::vector<H264Sample> samples;
    for (const QByteArray &frame : clip.frames)
        samples.push_back(*assembler.sampleBuffer(frame));
    return samples;
}

// The app's virtual camera against the real camera program on the test PipeWire daemon, read
// by a camera client as any other program would.
class VirtualCameraPipeWireTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { pw_init(nullptr, nullptr); }

    void SetUp() override { ASSERT_TRUE(CameraExtensionProcess::useFixtureDaemon()); }
    void TearDown() override
    {
        // The pid stays 0 until launch has started a program, and kill with pid 0 would signal the
        // test's whole process group.
        if (m_programPid > 0) {
            ::kill(pid_t(m_programPid), SIGTERM);
            // Signal 0 delivers nothing and only asks whether the process exists. The wait gives
            // the program up to five seconds to go before the next test begins.
            settles([this] { return ::kill(pid_t(m_programPid), 0) != 0; }, 5000);
        }
    }

    // The app's own start of the program, a detached child as where no user systemd runs.
    VirtualCamera::Device device()
    {
        VirtualCamera::Device device = VirtualCamera::systemDevice();
        device.launch = [this]() -> tl::expected<void, QString> {
            const QString program = TestEnvironment::buildDir() + QStringLiteral("/bin/QuorvantaCameraExtension");
            // startDetached fills in m_programPid, which TearDown needs to end the program.
            if (!QProcess::startDetached(program, {}, {}, &m_programPid))
                return tl::unexpected(QStringLiteral("could not start"));
            return {};
        };
        return device;
    }
    QString logPath() const { return m_state.filePath(QStringLiteral("quorvanta/vcam.log")); }

    QTemporaryDir m_state;
    qint64 m_programPid = 0;
};

TEST_F(VirtualCameraPipeWireTest, InstallStartsTheProgramAndAReaderSeesThePhoneFramesUntilTheStop)
{
    VirtualCamera camera(device(), logPath());
    QCoreApplication::processEvents();
    ASSERT_TRUE(settles([&] { return camera.status() == VirtualCamera::Status::notInstalled; }));
    camera.install();
    ASSERT_TRUE(settles([&] { return camera.status() == VirtualCamera::Status::installed; }, 15000));
    struct stat log{};
    ASSERT_EQ(::stat(logPath().toLocal8Bit().constData(), &log), 0);
    EXPECT_EQ(log.st_mode & 0777, 0600u);

    TestCameraConsumer reader("quorvanta-camera");
    ASSERT_TRUE(reader.waitForFrames(2, 5s)) << "the reader gets the placeholder first";
    camera.startStreaming();
    ASSERT_TRUE(settles([&] { return camera.isSending(); })) << camera.streamError().toStdString();

    const std::vector<H264Sample> samples = cameraSamples(m_state.path());
    ASSERT_FALSE(samples.empty());
    // Forgets the placeholders read so far, so the wait for 30 frames below counts new arrivals.
    reader.clear();
    const int64_t start = int64_t(CameraFramePipe::hostTimeNs());
    {
        CameraFramePipe pipe(camera);
        for (size_t index = 0; index < samples.size(); ++index) {
            pipe.decode(samples[index], index % 30 == 0);
            std::this_thread::sleep_for(33ms);
        }
        // Waits inside the scope, while the pipe still exists, so late frames can arrive before it
        // is destroyed.
        ASSERT_TRUE(reader.waitForFrames(30, 5s));
    }
    const std::vector<TestCameraConsumer::Frame> phoneFrames = reader.frames();
    const auto fromPhone = std::count_if(phoneFrames.begin(), phoneFrames.end(), [&](const TestCameraConsumer::Frame &frame) {
        return !frame.placeholder && frame.pts >= start;
    });
    EXPECT_GE(fromPhone, 30) << "frames of the phone, stamped by the app";

    camera.stopStreaming();
    EXPECT_FALSE(camera.isSending());
    reader.clear();
    ASSERT_TRUE(reader.waitForFrames(3, 5s));
    const std::vector<TestCameraConsumer::Frame> after = reader.frames();
    // Looks at the last of at least three frames, since phone frames already on their way at the
    // stop may come first.
    EXPECT_TRUE(after.back().placeholder) << "the placeholder again after the stop";
}

// Nothing listens on the socket and the program cannot start: both failures are shown, never
// "installed" or "sending".
TEST_F(VirtualCameraPipeWireTest, AMissingProgramIsAFailureAndNotSending)
{
    VirtualCamera::Device missing = device();
    missing.launch = [] { return tl::expected<void, QString>(tl::unexpect, QStringLiteral("missing")); };
    missing.socketPath = [this] { return m_state.filePath(QStringLiteral("nobody.sock")); };
    VirtualCamera camera(missing, logPath());
    camera.install();
    ASSERT_TRUE(settles([&] { return camera.status() == VirtualCamera::Status::failed; }));
    EXPECT_FALSE(camera.failureMessage().isEmpty());

    camera.startStreaming();
    // Waits on isStreaming because isSending could be false merely because the attempt is not over
    // yet.
    ASSERT_TRUE(settles([&] { return !camera.isStreaming(); }));
    EXPECT_FALSE(camera.isSending());
    EXPECT_FALSE(camera.streamError().isEmpty());
}

// A stop that comes while the connection is still being made wins: the connection made
// meanwhile is dropped, and the reader keeps the placeholder.
TEST_F(VirtualCameraPipeWireTest, AStopDuringTheStartWins)
{
    CameraExtensionProcess program;
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    VirtualCamera camera(device(), logPath());
    TestCameraConsumer reader("quorvanta-camera");
    camera.startStreaming();
    // No event is processed between the two calls, so a result queued for the main thread cannot
    // be delivered before the stop.
    camera.stopStreaming();
    // A connection that must not appear gives no condition to wait for, so events run for a full
    // second instead.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(camera.isSending());
    EXPECT_FALSE(camera.acquireFrame().has_value());
    reader.clear();
    ASSERT_TRUE(reader.waitForFrames(3, 5s));
    for (const TestCameraConsumer::Frame &frame : reader.frames())
        EXPECT_TRUE(frame.placeholder);
}

} // namespace
