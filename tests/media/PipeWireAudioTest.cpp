#include "media/PcmFormat.h"
#include "media/SystemAudioTap.h"
#include "media/VirtualMic.h"
#include "platform/UserDefaults.h"

#include "support/DenormalProbe.h"
#include "support/PipeWireDump.h"
#include "support/TestEnvironment.h"
#include "support/ToneDetector.h"

#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <numbers>
#include <span>
#include <thread>

namespace {

// The node's properties as pw-dump shows them; a new node may need a moment to appear.
QJsonObject nodeNamed(const QString &name)
{
    std::optional<QJsonObject> node;
    (void)QTest::qWaitFor([&] { return (node = dumpedPipeWireNode(name)).has_value(); }, 5000);
    return node ? (*node)[QStringLiteral("info")][QStringLiteral("props")].toObject() : QJsonObject();
}

// How many 20 ms windows carry the tone at `hz` clearly (power above `least`).
int windowsWithTone(const std::vector<float> &samples, double hz, double least)
{
    int count = 0;
    for (size_t start = 0; start + 960 <= samples.size(); start += 960) {
        count += tonePower(std::span(samples).subspan(start, 960), hz) > least ? 1 : 0;
    }
    return count;
}

class PipeWireAudio : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestEnvironment::useFixtureEnvironment("pipewire")) << "pipewire fixture not running";
        UserDefaults::standard().remove(QString::fromLatin1(VirtualMic::enabledKey));
    }
};

} // namespace

TEST_F(PipeWireAudio, virtualMicrophoneNodeAppearsWithItsProperties)
{
    VirtualMicSink sink;
    VirtualMic mic(sink, VirtualMic::pipeWireDevice(sink));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::notInstalled; }, 5000));
    mic.install();
    EXPECT_EQ(mic.status(), VirtualMic::Status::installing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::installed; }, 10000))
        << int(mic.status()) << "; nodes: " << dumpedPipeWireNodeNames().join(u' ').toStdString();

    const QJsonObject props = nodeNamed("QuorvantaMic_UID");
    EXPECT_EQ(props["media.class"].toString(), "Audio/Source");
    EXPECT_EQ(props["node.description"].toString(), "Quorvanta 마이크");

    // Another instance that only probes finds the node in the registry.
    VirtualMicSink otherSink;
    VirtualMic::Device probeOnly = VirtualMic::pipeWireDevice(otherSink);
    probeOnly.isRemembered = [] { return false; };
    VirtualMic observer(otherSink, probeOnly);
    EXPECT_TRUE(QTest::qWaitFor([&] { return observer.status() == VirtualMic::Status::installed; }, 5000))
        << int(observer.status());
}

// A 1 kHz tone on the left channel only, written as the worker would, 10 ms at a time
// after 50 ms buffered ahead against scheduling jitter, reaches a recording program on
// the left channel without gaps.
TEST_F(PipeWireAudio, toneWrittenIntoTheVirtualMicrophoneIsRecorded)
{
    VirtualMicSink sink;
    VirtualMic mic(sink, VirtualMic::pipeWireDevice(sink));
    mic.install();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.status() == VirtualMic::Status::installed; }, 10000))
        << int(mic.status());
    QSignalSpy streaming(&mic, &VirtualMic::isStreamingChanged);
    mic.startSink();
    mic.startSink();
    EXPECT_TRUE(mic.isStreaming());
    EXPECT_EQ(streaming.count(), 1);

    QProcess recorder;
    recorder.start("pw-record", {"--target=QuorvantaMic_UID", "--format=s16", "--rate=48000", "--channels=2",
                                "--latency=20ms", "-"});
    ASSERT_TRUE(recorder.waitForStarted());

    std::atomic<bool> writing{true};
    std::thread producer([&] {
        int64_t frame = 0;
        auto next = std::chrono::steady_clock::now();
        int packets = 0;
        while (writing) {
            QByteArray packet(480 * 4, '\0');
            for (int i = 0; i < 480; ++i, ++frame)
                PcmFormat::setSampleAt(packet, i * 2,
                                       static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * 1000 * frame / 48000.0)));
            sink.write(packet);
            if (++packets < 5)
                continue;
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    });
    QTest::qWait(2500);
    recorder.terminate();
    recorder.waitForFinished(5000);
    writing = false;
    producer.join();
    mic.stopSink();

    const QByteArray recorded = recorder.readAllStandardOutput();
    ASSERT_GT(recorded.size(), 48000 * 4) << "less than a second was recorded";
    // The last half second: a sine of amplitude 12000/32768 has a power of about 0.0335
    // per window. A full ring drops whole packets, which shifts the tone's phase in a
    // window or two but must not leave gaps or swap the channels.
    const qsizetype frames = recorded.size() / 4;
    std::vector<float> left;
    std::vector<float> right;
    for (qsizetype i = frames - 24000; i < frames; ++i) {
        left.push_back(PcmFormat::sampleAt(recorded, i * 2) / 32768.0f);
        right.push_back(PcmFormat::sampleAt(recorded, i * 2 + 1) / 32768.0f);
    }
    EXPECT_GE(windowsWithTone(left, 1000.0, 0.025), 20);
    EXPECT_EQ(windowsWithTone(right, 1000.0, 1e-6), 0);
}

TEST_F(PipeWireAudio, toneplayedIntoTheDefaultSinkArrivesAtTheTap)
{
    std::mutex lock;
    std::vector<float> captured;
    std::atomic<bool> denormalsSeen = false;
    SystemAudioTap tap;
    tap.onSamples = [&](std::span<const float> samples) {
        denormalsSeen = denormalsSeen || !flushesDenormals();
        std::lock_guard guard(lock);
        captured.insert(captured.end(), samples.begin(), samples.end());
    };
    const auto started = tap.start();
    ASSERT_TRUE(started) << started.error().description().toStdString();
    const auto capturedCount = [&] {
        std::lock_guard guard(lock);
        return captured.size();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return capturedCount() > 4800; }, 5000)) << "silence must flow too";

    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    // An unusual pitch: other tests may play into the same sink meanwhile.
    ASSERT_EQ(QProcess::execute("sox", {"-n", "-r", "48000", "-c", "2", tone, "synth", "2", "sine", "1234",
                                        "vol", "0.5"}), 0);
    {
        std::lock_guard guard(lock);
        captured.clear();
    }
    ASSERT_EQ(QProcess::execute("pw-play", {tone}), 0);
    tap.stop();
    EXPECT_FALSE(tap.isRunning());

    // Two seconds of a sine of amplitude 0.5: about 0.0625 per window while it plays.
    std::lock_guard guard(lock);
    ASSERT_GT(captured.size(), 48000u);
    EXPECT_GE(windowsWithTone(captured, 1234.0, 0.04), 75);
    EXPECT_FALSE(denormalsSeen) << "the tap's thread converts floats with denormals flushed";
}
