#include "media/SystemAudioTap.h"
#include "media/VirtualMic.h"
#include "media/pipewire/PipeWireRegistry.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

// No PipeWire daemon listens in an empty runtime folder.
class PipeWireUnreachable : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_emptyRuntime.isValid());
        qputenv("PIPEWIRE_RUNTIME_DIR", m_emptyRuntime.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_emptyRuntime.path().toUtf8());
        qunsetenv("PIPEWIRE_REMOTE");
    }

private:
    QTemporaryDir m_emptyRuntime;
};

} // namespace

TEST_F(PipeWireUnreachable, everyPartSaysSoInsteadOfFailingSilently)
{
    EXPECT_FALSE(PipeWireRegistry::nodeExists("QuorvantaMic_UID"));
    EXPECT_FALSE(PipeWireRegistry::defaultSinkName());

    SystemAudioTap tap;
    const auto started = tap.start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().kind, SystemAudioTap::TapError::Case::createTap);
    EXPECT_FALSE(tap.isRunning());

    VirtualMicSink sink;
    const auto published = sink.publish();
    ASSERT_FALSE(published);
    EXPECT_EQ(published.error().kind, VirtualMicSink::SinkError::Case::noComponent);
    EXPECT_FALSE(sink.isPublished());
}

// The microphone is not said to be installed: both the probe and an install say PipeWire was
// not reached.
TEST_F(PipeWireUnreachable, virtualMicrophoneSaysPipeWireWasNotReached)
{
    const QString message = QStringLiteral("PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요.");
    VirtualMicSink sink;
    VirtualMic::Device device = VirtualMic::pipeWireDevice(sink);
    device.pollIntervalMs = 10;
    VirtualMic mic(sink, device);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::failed; }, 5000));
    EXPECT_EQ(mic.failureMessage(), message);
    mic.install();
    EXPECT_EQ(mic.status(), VirtualMic::Status::installing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::failed; }, 5000));
    EXPECT_EQ(mic.failureMessage(), message);
    mic.startSink();
    EXPECT_FALSE(mic.isStreaming());
}

// Each question opens and closes a connection that fails at once. Closed right after it opened,
// PipeWire's context could miss the stop and wait for its own thread for ever, holding the asking
// thread (an install that never ends, a program that never quits). Many threads asking at once
// open that window often; every one of them still has to finish.
TEST_F(PipeWireUnreachable, questionsAskedAgainAndAgainAllEnd)
{
    using namespace std::chrono_literals;
    constexpr int askers = 16;
    const auto askUntil = std::chrono::steady_clock::now() + 15s;
    auto finished = std::make_shared<std::atomic<int>>(0);
    for (int asker = 0; asker < askers; ++asker) {
        // Left to run: a thread that hangs cannot be joined.
        std::thread([askUntil, finished] {
            while (std::chrono::steady_clock::now() < askUntil)
                (void)PipeWireRegistry::nodeExists(QStringLiteral("quorvanta-camera"));
            ++*finished;
        }).detach();
    }
    std::this_thread::sleep_until(askUntil);
    EXPECT_TRUE(QTest::qWaitFor([&] { return *finished == askers; }, 20000))
        << askers - *finished << " of " << askers << " threads never came back from a connection";
}
