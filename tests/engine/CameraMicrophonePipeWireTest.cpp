#include "SimulatedPhone.h"
#include "engine/ScrcpyEngine.h"
#include "media/PcmFormat.h"
#include "media/VirtualMic.h"
#include "support/TestEnvironment.h"
#include "support/ToneDetector.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

std::mutex logLock;
QStringList logLines;

void recordLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard locker(logLock);
    logLines.append(message);
}

bool logged(const QString &line)
{
    std::lock_guard locker(logLock);
    return logLines.contains(line);
}

ScrcpyServer::Options micCameraOptions(bool noiseCancel)
{
    ScrcpyServer::Options options;
    options.serial = QString::fromLatin1(SimulatedPhone::serial);
    options.maxSize = 1600;
    options.bitRate = 8000000;
    options.maxFps = 30;
    options.audioEnabled = true;
    options.source = ScrcpyServer::Source::camera;
    options.cameraFacing = QStringLiteral("front");
    options.cameraSize = QStringLiteral("1280x720");
    options.cameraAspect = QStringLiteral("16:9");
    options.cameraFps = 30;
    options.audioSource = noiseCancel ? QStringLiteral("mic-voice-communication") : QStringLiteral("mic");
    return options;
}

// Windows of 20 ms whose 440 Hz power passes the floor.
int windowsWithTone(const QByteArray &pcm, double floor)
{
    const qsizetype frames = pcm.size() / 4;
    int count = 0;
    std::vector<float> window;
    for (qsizetype start = 0; start + 960 <= frames; start += 960) {
        window.clear();
        for (qsizetype i = start; i < start + 960; ++i)
            window.push_back(PcmFormat::sampleAt(pcm, i * 2) / 32768.0f);
        count += tonePower(window, 440.0) > floor;
    }
    return count;
}

// The engine in camera mode with the simulated phone, whose microphone sends a 440 Hz tone,
// on the test PipeWire daemon with the real virtual microphone.
class CameraMicrophonePipeWireTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(TestEnvironment::useFixtureEnvironment(QStringLiteral("pipewire")));
        VirtualMic &mic = VirtualMic::shared();
        mic.install();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::installed; }, 10000));
    }
    void SetUp() override
    {
        phone.configureServer({{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true}});
        previousHandler = qInstallMessageHandler(recordLog);
    }
    void TearDown() override
    {
        engine.stop();
        VirtualMic::shared().stopSink();
        qInstallMessageHandler(previousHandler);
    }

    // The last second of what a recording program reads from the virtual microphone while the
    // phone's microphone plays through the engine with a gain of 1.5.
    QByteArray recordTheVirtualMicrophone()
    {
        VirtualMic::shared().startSink();
        EXPECT_TRUE(VirtualMic::shared().isStreaming());
        engine.startCamera(micCameraOptions(false), false, false, false, 1.5f, false);
        if (!QTest::qWaitFor([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 20000)) {
            ADD_FAILURE() << engine.failureMessage().toStdString();
            return {};
        }
        EXPECT_TRUE(engine.isMicSource());
        EXPECT_FALSE(engine.hasEchoCanceller());

        QProcess recorder;
        recorder.start("pw-record", {"--target=QuorvantaMic_UID", "--format=s16", "--rate=48000", "--channels=2",
                                    "--latency=20ms", "-"});
        EXPECT_TRUE(recorder.waitForStarted());
        QTest::qWait(2500);
        recorder.terminate();
        recorder.waitForFinished(5000);
        const QByteArray recorded = recorder.readAllStandardOutput();
        EXPECT_GT(recorded.size(), 48000 * 4);
        return recorded.right(48000 * 4);
    }

    SimulatedPhone phone;
    ScrcpyEngine engine;
    QtMessageHandler previousHandler = nullptr;
};

// The phone's tone, with the gain, comes out of the virtual microphone for a recording program.
// 8000 x 1.5 of 32768 is a power of about 0.034 per window where the tone plays; without the gain
// it stays under the floor.
TEST_F(CameraMicrophonePipeWireTest, ThePhoneMicrophoneComesOutOfTheVirtualMicrophone)
{
    EXPECT_GE(windowsWithTone(recordTheVirtualMicrophone(), 0.02), 10);
}

// How steadily it plays depends on the machine keeping up: nearly every 20 ms window carries the tone.
TEST_F(CameraMicrophonePipeWireTest, ThePhoneMicrophonePlaysWithoutGaps)
{
    EXPECT_GE(windowsWithTone(recordTheVirtualMicrophone(), 0.02), 40);
}

// With noise cancelling the echo canceller runs and takes what the computer plays from the
// system-audio tap; the session's delay estimate is kept for the next one.
TEST_F(CameraMicrophonePipeWireTest, NoiseCancellingFeedsTheEchoCancellerFromTheTap)
{
    engine.startCamera(micCameraOptions(true), false, false, true, 1.0f, false);
    EXPECT_TRUE(engine.hasEchoCanceller());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged(QStringLiteral("AEC: system-audio tap active")); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 20000))
        << engine.failureMessage().toStdString();
    engine.stop();
    EXPECT_FALSE(engine.hasEchoCanceller());
    EXPECT_FALSE(engine.isMicSource());
}

} // namespace
