#include "media/SystemAudioTap.h"
#include "media/VirtualMic.h"
#include "media/pipewire/PipeWireRegistry.h"

#include <QTemporaryDir>
#include <QTest>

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

TEST_F(PipeWireUnreachable, virtualMicrophoneNeedsARestart)
{
    VirtualMicSink sink;
    VirtualMic::Device device = VirtualMic::pipeWireDevice(sink);
    device.pollIntervalMs = 10;
    VirtualMic mic(sink, device);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::needsRestart; }, 5000));
    mic.install();
    EXPECT_EQ(mic.status(), VirtualMic::Status::installing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::needsRestart; }, 5000));
    mic.startSink();
    EXPECT_FALSE(mic.isStreaming());
}
