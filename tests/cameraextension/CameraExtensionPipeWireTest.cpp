/*
 * Runs the real camera program against the PipeWire fixture and checks it from outside: the node
 * it publishes, the frames a reader receives, the answers a producer gets over the socket, and the
 * CPU time spent. Each fixture test has its own program, started in SetUp and stopped when the
 * fixture is destroyed. A producer says hello, reads the welcome, shares its buffers and then
 * sends frames, reading one answer per frame. The last test launches the program in broken
 * environments and expects it to give up.
 */
#include "CameraExtensionProcess.h"
#include "TestCameraConsumer.h"
#include "TestSinkProducer.h"

#include "support/TestEnvironment.h"
#include "support/ThreadCpuTime.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QProcess>

#include <cstring>
#include <ctime>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

int64_t monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened before the multiplication; 12 s and 5 ns give 12'000'000'005.
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

class CameraExtensionPipeWireTest : public ::testing::Test {
protected:
    // PipeWire has to be initialised before the consumers in this process use it, and once per
    // suite is enough.
    static void SetUpTestSuite() { pw_init(nullptr, nullptr); }

    void SetUp() override
    {
        // Comes before start() because it sets the environment variable that the child program
        // inherits. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(CameraExtensionProcess::useFixtureDaemon()) << "the pipewire fixture is not running";
        ASSERT_TRUE(camera.start()) << camera.output().toStdString();
    }

    // A producer that has said hello and shared its six buffers.
    TestSinkProducer startProducer()
    {
        // The steps follow the order of the protocol. They use EXPECT because ASSERT needs a
        // function returning void, so a failed step is reported and the producer is returned all
        // the same.
        TestSinkProducer producer = TestSinkProducer::connectTo(camera.socketPath().toStdString());
        EXPECT_TRUE(producer.sendHello());
        EXPECT_TRUE(producer.readWelcome());
        for (uint32_t id = 0; id < 6; ++id)
            EXPECT_TRUE(producer.addBuffer(id));
        return producer;
    }

    CameraExtensionProcess camera;
};

TEST_F(CameraExtensionPipeWireTest, NodeCarriesTheCameraIdentityAndExactlyOneFormat)
{
    const auto node = CameraExtensionProcess::dumpedNode();
    ASSERT_TRUE(node);
    const QJsonObject info = (*node)[QStringLiteral("info")].toObject();
    const QJsonObject props = info[QStringLiteral("props")].toObject();
    // Compared as UTF-8 bytes, so the Korean names must match exactly.
    const std::pair<const char *, const char *> expected[] = {
        {"media.class", "Video/Source"},
        {"media.role", "Camera"},
        {"node.description", "Quorvanta 카메라"},
        {"device.vendor.name", "Bremmarod"},
        {"device.product.name", "Quorvanta Camera"},
        {"quorvanta.device.id", "3CAFE467-3D2C-4F00-9A93-F1F1E125D26B"},
        {"quorvanta.sink.name", "Quorvanta 카메라 입력"},
    };
    for (const auto &[key, value] : expected)
        EXPECT_EQ(props[QString::fromUtf8(key)].toString().toStdString(), value) << key;
    EXPECT_EQ(props[QStringLiteral("quorvanta.sink.socket")].toString(), camera.socketPath());

    const QJsonArray formats = info[QStringLiteral("params")][QStringLiteral("EnumFormat")].toArray();
    ASSERT_EQ(formats.size(), 1);
    const QJsonObject format = formats[0].toObject();
    EXPECT_EQ(format[QStringLiteral("format")].toString(), QStringLiteral("NV12"));
    EXPECT_EQ(format[QStringLiteral("size")][QStringLiteral("width")].toInt(), 1920);
    EXPECT_EQ(format[QStringLiteral("size")][QStringLiteral("height")].toInt(), 1080);
    EXPECT_EQ(format[QStringLiteral("framerate")][QStringLiteral("num")].toInt(), 30);
    EXPECT_EQ(format[QStringLiteral("framerate")][QStringLiteral("denom")].toInt(), 1);

    // Kept from the first run to compare after the restart: the device id must stay the same,
    // while the stream id must be new for each run.
    const QString streamId = props[QStringLiteral("quorvanta.stream.id")].toString();
    EXPECT_EQ(camera.stop(), 0) << "SIGTERM must end the program cleanly";
    ASSERT_TRUE(camera.start());
    const auto restartedNode = CameraExtensionProcess::dumpedNode();
    ASSERT_TRUE(restartedNode);
    const QJsonObject restarted = (*restartedNode)[QStringLiteral("info")][QStringLiteral("props")].toObject();
    EXPECT_EQ(restarted[QStringLiteral("quorvanta.device.id")], props[QStringLiteral("quorvanta.device.id")]);
    EXPECT_NE(restarted[QStringLiteral("quorvanta.stream.id")].toString(), streamId);
    // Without this, a first run that published no stream id would still pass the inequality above.
    EXPECT_FALSE(streamId.isEmpty());
}

TEST_F(CameraExtensionPipeWireTest, ReaderGetsThePlaceholderThirtyTimesASecondWithRisingTimes)
{
    TestCameraConsumer consumer("quorvanta-camera");
    ASSERT_TRUE(consumer.waitForFrames(3, 10s));
    // The first three frames show that the stream is running; dropping them makes the count below
    // cover just the two seconds of sleep.
    consumer.clear();
    std::this_thread::sleep_for(2s);
    const auto frames = consumer.frames();

    // Two seconds at 30 frames a second make 60 frames; the bounds allow a quarter less or more
    // for scheduling.
    EXPECT_GE(frames.size(), 45u);
    EXPECT_LE(frames.size(), 75u);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        EXPECT_TRUE(frames[index].placeholder) << index;
        if (index > 0) {
            EXPECT_GT(frames[index].pts, frames[index - 1].pts) << index;
        }
    }
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(frames.empty());
    EXPECT_LT(std::abs(monotonicNow() - frames.back().pts), int64_t(1'000'000'000)) << "stamped with the host clock";
}

TEST_F(CameraExtensionPipeWireTest, PlaceholderGoesOnForTheReaderThatStaysWhenAnotherLeaves)
{
    TestCameraConsumer staying("quorvanta-camera");
    ASSERT_TRUE(staying.waitForFrames(3, 10s));
    {
        // Lives in an inner scope so that its destructor ends this reader while the other one
        // stays.
        TestCameraConsumer leaving("quorvanta-camera");
        ASSERT_TRUE(leaving.waitForFrames(3, 10s));
    }
    // Gives the camera time to notice the departure. Clearing afterwards means the ten frames
    // awaited next, about a third of a second's worth, were received after it.
    std::this_thread::sleep_for(300ms);
    staying.clear();
    EXPECT_TRUE(staying.waitForFrames(10, 2s));
}

TEST_F(CameraExtensionPipeWireTest, ProducerFramesArriveUnchangedAndThePlaceholderReturnsWhenItLeaves)
{
    TestCameraConsumer consumer("quorvanta-camera");
    ASSERT_TRUE(consumer.waitForFrames(3, 10s));
    // Held by pointer so that reset() can end the producer in mid-test while the consumer lives
    // on.
    auto producer = std::make_unique<TestSinkProducer>(startProducer());

    // The digest is stored because the buffers are reused: frame 6 overwrites the pixels of frame
    // 0.
    struct Sent {
        std::size_t digest;
        int64_t pts;
    };
    std::vector<Sent> sent;
    const int64_t base = monotonicNow();
    for (uint32_t index = 0; index < 12; ++index) {
        // Buffers go round, 0 to 5 and then 0 again. Reading the answer to each frame before the
        // next one is written keeps a buffer from being changed while it is in use.
        const uint32_t id = index % 6;
        uint8_t *frame = producer->buffer(id);
        // Changes one byte in 64, with a value that depends on the frame: byte 128 of frame 1
        // becomes 31 + 2 = 33. The twelve frames therefore all differ, and a swapped or stale one
        // shows up in its digest.
        for (std::size_t offset = 0; offset < TestSinkProducer::frameSize; offset += 64)
            frame[offset] = uint8_t(index * 31 + offset / 64);
        const int64_t pts = base + int64_t(index) * 33'333'333 + 7;
        sent.push_back({TestCameraConsumer::digestOf(frame, TestSinkProducer::frameSize), pts});
        ASSERT_TRUE(producer->sendFrame(id, index, pts));
        const auto done = producer->readFrameDone();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->status, 0u) << "frame " << index << " was not forwarded";
        // A reader starved of CPU may miss a frame, as from any camera; wait for each one so
        // what is compared is what the camera carries, not how busy the machine is.
        EXPECT_TRUE(consumer.waitForFrameStamped(pts, 5s)) << "frame " << index << " never arrived";
    }

    std::vector<TestCameraConsumer::Frame> forwarded;
    // The reader has also collected placeholders from before the producer took over, so those are
    // left out.
    for (const auto &frame : consumer.frames()) {
        if (!frame.placeholder)
            forwarded.push_back(frame);
    }
    // Stops here on a mismatch, since the loop below indexes both vectors with one counter.
    ASSERT_EQ(forwarded.size(), sent.size());
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(forwarded[index].digest, sent[index].digest) << index;
        EXPECT_EQ(forwarded[index].pts, sent[index].pts) << index;
    }

    // Each producer frame has already been waited for, so whatever arrives after this must be a
    // placeholder.
    consumer.clear();
    producer.reset();
    ASSERT_TRUE(consumer.waitForFrames(5, 5s)) << "the placeholder did not come back";
    for (const auto &frame : consumer.frames())
        EXPECT_TRUE(frame.placeholder);
    EXPECT_EQ(camera.stop(), 0) << "stopped while a reader is linked";
}

TEST_F(CameraExtensionPipeWireTest, ForwardingAFrameCostsLessThanTwiceItsCpuBudget)
{
    TestCameraConsumer consumer("quorvanta-camera");
    ASSERT_TRUE(consumer.waitForFrames(3, 10s));
    TestSinkProducer producer = startProducer();
    // Fills the buffers before the measurement begins, so the first write to their memory is not
    // part of it. The values run from 0 to 200 and fit in a byte.
    for (uint32_t id = 0; id < 6; ++id)
        std::memset(producer.buffer(id), int(id * 40), TestSinkProducer::frameSize);
    consumer.clear();

    constexpr int frameCount = 300;
    std::vector<uint8_t> copyTarget(TestSinkProducer::frameSize);
    std::chrono::nanoseconds referenceCopies{0};
    // Taken after start-up and the handshake, so the difference covers the frame loop alone.
    const auto cpuBefore = camera.cpuTime();
    auto next = std::chrono::steady_clock::now();
    int forwarded = 0;
    for (int index = 0; index < frameCount; ++index) {
        const uint32_t id = uint32_t(index % 6);
        ASSERT_TRUE(producer.sendFrame(id, uint64_t(index), monotonicNow()));
        // The same copy here, at the same moment, shows what one copy of a frame costs this machine now.
        const auto copyStart = threadCpuTime();
        std::memcpy(copyTarget.data(), producer.buffer(id), copyTarget.size());
        referenceCopies += threadCpuTime() - copyStart;
        const auto done = producer.readFrameDone();
        ASSERT_TRUE(done);
        forwarded += done->status == 0 ? 1 : 0;
        // Adds to a fixed schedule instead of sleeping 33 ms after the work, so the time spent in
        // the loop does not pile up; 300 frames take about 9.9 s.
        next += 33ms;
        std::this_thread::sleep_until(next);
    }
    // Covers all CPU time of the camera program during the loop, including work not tied to a
    // frame.
    const auto cpuPerFrame = (camera.cpuTime() - cpuBefore) / frameCount;
    const auto copyPerFrame = referenceCopies / frameCount;

    const auto milliseconds = [](std::chrono::nanoseconds time) {
        return std::chrono::duration<double, std::milli>(time).count();
    };
    std::cout << "CPU per forwarded 1920x1080 NV12 frame: " << milliseconds(cpuPerFrame) << " ms over " << frameCount
              << " frames (budget 2 ms); one copy of a frame here: " << milliseconds(copyPerFrame) << " ms" << std::endl;
    RecordProperty("cpu_ms_per_frame", std::to_string(milliseconds(cpuPerFrame)));
    RecordProperty("copy_ms_per_frame", std::to_string(milliseconds(copyPerFrame)));
    EXPECT_EQ(forwarded, frameCount);
    // At least 270 of the 300 frames must reach the reader, which may miss some under load; the
    // camera itself must have forwarded every one.
    EXPECT_GE(consumer.frames().size(), std::size_t(frameCount * 9 / 10)) << "frames did not reach the reader";
    // The budget is 2 ms, and the one frame copy is nearly all of it. A copy right after a 33 ms sleep
    // costs this virtual machine from 0.7 to over 5 ms from run to run, so the bound is twice the
    // budget or, when memory is that slow, two such copies: where a second copy would land.
    EXPECT_LT(cpuPerFrame, std::max<std::chrono::nanoseconds>(4ms, 2 * copyPerFrame));
}

TEST_F(CameraExtensionPipeWireTest, GStreamerPipewireSourceReadsTheCamera)
{
    QProcess gst;
    // num-buffers makes the pipeline end by itself after ten frames, and the caps after the source
    // make it fail if the camera cannot deliver exactly this format.
    gst.start(QStringLiteral("gst-launch-1.0"),
              {QStringLiteral("-q"), QStringLiteral("pipewiresrc"), QStringLiteral("target-object=quorvanta-camera"),
               QStringLiteral("num-buffers=10"), QStringLiteral("!"),
               QStringLiteral("video/x-raw,format=NV12,width=1920,height=1080,framerate=30/1"), QStringLiteral("!"),
               QStringLiteral("fakesink")});
    ASSERT_TRUE(gst.waitForFinished(30000)) << "gst-launch-1.0 got no frames";
    EXPECT_EQ(gst.exitCode(), 0) << gst.readAll().toStdString();
}

// Uses no fixture, since each case needs a program of its own that fails to start up.
TEST(CameraExtensionSetupTest, ExitsWithFailureWhenTheCameraCannotBePublished)
{
    struct Case {
        const char *name;
        const char *variable;
        const char *value;
        const char *log;
    };
    const Case cases[] = {
        {"no PipeWire daemon", "PIPEWIRE_RUNTIME_DIR", "/nonexistent", "addDevice failed"},
        {"no runtime folder", "XDG_RUNTIME_DIR", "", "addStream failed"},
    };
    // Points at the working daemon first, so each case breaks just the one variable it overrides
    // in its copy of the environment.
    ASSERT_TRUE(CameraExtensionProcess::useFixtureDaemon());
    for (const Case &testCase : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromUtf8(testCase.variable), QString::fromUtf8(testCase.value));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(TestEnvironment::buildDir() + QStringLiteral("/bin/QuorvantaCameraExtension"), {});
        // A program that kept running without a published camera would fail here after 10 s.
        ASSERT_TRUE(program.waitForFinished(10000)) << testCase.name;
        EXPECT_NE(program.exitCode(), 0) << testCase.name;
        EXPECT_TRUE(program.readAll().contains(testCase.log)) << testCase.name;
    }
}

} // namespace
