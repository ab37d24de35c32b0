/*
 * Drives the device source with a fake event loop, a recording output and a clock held in the
 * fixture, so timers fire when a test ticks them. Tests add and remove readers on the source side
 * and a producer on the sink side, then check the live timers, the recorded frames and the status
 * returned for a pushed frame. The placeholder timer should live just while there is a reader and
 * no active sink. The last test checks the conversion of a presentation time to nanoseconds
 * without a device.
 */
#include "FakeEventLoop.h"
#include "FrameLayout.h"
#include "PresentationTime.h"
#include "QuorvantaCameraDeviceSource.h"
#include "RecordingFrameOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

class CameraDeviceSourceTest : public ::testing::Test {
protected:
    // Pushes the same full-size frame whatever the arguments, so the result depends on the time
    // given and on the state of the device.
    SinkFrameResult forward(PresentationTime time, uint64_t sequence = 7)
    {
        return device.sinkBufferArrived({frame, sequence, time});
    }

    uint64_t clock = 5'000'000'000;
    FakeEventLoop loop;
    RecordingFrameOutput output;
    // Must stay below output and loop: members are built in order, and this one takes both. The
    // lambda reads clock at each call, so assigning to clock changes the host time the device
    // sees.
    QuorvantaCameraDeviceSource device{output, loop, [this] { return clock; }};
    std::vector<uint8_t> frame = std::vector<uint8_t>(FrameLayout::frameSize, 0x42);
};

TEST_F(CameraDeviceSourceTest, FirstReaderGetsUniformDarkPlaceholderEveryThirtiethOfASecond)
{
    device.sourceStarted();

    ASSERT_EQ(loop.liveTimers(), 1);
    // One second over 30 is 33'333'333.3 ns, cut to whole nanoseconds.
    EXPECT_EQ(loop.lastTimerInterval(), std::chrono::nanoseconds(33'333'333));
    loop.tickTimers();
    // Ticking does not move this clock; without the step both frames would carry 5'000'000'000.
    clock += 33'333'333;
    loop.tickTimers();

    ASSERT_EQ(output.sent.size(), 2u);
    const auto &bytes = output.sent[0].bytes;
    ASSERT_EQ(bytes.size(), std::size_t(1920 * 1080 * 3 / 2));
    // NV12 puts 2'073'600 luma bytes first, then 1'036'800 bytes of interleaved chroma. Chroma of
    // 0x80 is neutral, so the picture has no tint.
    const auto chroma = bytes.begin() + 1920 * 1080;
    EXPECT_TRUE(std::all_of(bytes.begin(), chroma, [](uint8_t byte) { return byte == 0x18; }));
    EXPECT_TRUE(std::all_of(chroma, bytes.end(), [](uint8_t byte) { return byte == 0x80; }));
    EXPECT_EQ(output.sent[0].hostTimeNs, 5'000'000'000u);
    EXPECT_EQ(output.sent[1].hostTimeNs, 5'033'333'333u);
    EXPECT_EQ(output.sent[0].sequence, 1u);
    EXPECT_EQ(output.sent[1].sequence, 2u);
    EXPECT_EQ(device.seq(), 2u);
}

TEST_F(CameraDeviceSourceTest, PlaceholderRunsWhileAnyReaderRemainsAndReadersNeverGoBelowZero)
{
    device.sourceStarted();
    device.sourceStarted();
    EXPECT_EQ(loop.liveTimers(), 1) << "a second reader must not make a second timer";

    device.sourceStopped();
    EXPECT_EQ(device.sourceReaders(), 1);
    EXPECT_TRUE(device.placeholderRunning());

    device.sourceStopped();
    // One stop more than there were starts. If the count fell to -1, the next start would only
    // bring it back to 0.
    device.sourceStopped();
    EXPECT_EQ(device.sourceReaders(), 0);
    EXPECT_EQ(loop.liveTimers(), 0);

    device.sourceStarted();
    EXPECT_EQ(device.sourceReaders(), 1) << "a stop below zero must not swallow the next start";
    EXPECT_TRUE(device.placeholderRunning());
}

TEST_F(CameraDeviceSourceTest, SinkStartReplacesPlaceholderWithProducerFramesUnchanged)
{
    device.sourceStarted();
    device.sinkStarted({1234, 1000});
    EXPECT_EQ(loop.liveTimers(), 0);
    EXPECT_EQ(device.sinkClient()->pid, 1234);

    // Set apart from the frame's own time, so that the two can be told apart: the result reports
    // the host clock, while the frame keeps its presentation time.
    clock = 9'000'000'000;
    const SinkFrameResult result = forward({123'456'789'012, 1'000'000'000}, 41);

    EXPECT_EQ(result.status, SinkFrameResult::Status::Forwarded);
    EXPECT_EQ(result.scheduledHostTimeNs, 9'000'000'000u);
    ASSERT_EQ(output.sent.size(), 1u);
    EXPECT_EQ(output.sent[0].bytes, frame);
    EXPECT_EQ(output.sent[0].hostTimeNs, 123'456'789'012u);
    EXPECT_EQ(output.sent[0].sequence, 41u);

    device.sourceStarted();
    EXPECT_EQ(loop.liveTimers(), 0) << "no placeholder while the sink is active";
}

TEST_F(CameraDeviceSourceTest, SinkStopBringsPlaceholderBackOnlyForWaitingReaders)
{
    device.sinkStarted({1, 1000});
    device.sinkStopped();
    EXPECT_EQ(loop.liveTimers(), 0) << "no reader, nothing to show";
    EXPECT_FALSE(device.sinkClient());

    device.sinkStarted({1, 1000});
    // This reader joins while the sink is active, so the timer seen below has to come from
    // sinkStopped.
    device.sourceStarted();
    device.sinkStopped();
    EXPECT_FALSE(device.sinkActive());
    EXPECT_EQ(loop.liveTimers(), 1);
    loop.tickTimers();
    EXPECT_EQ(output.sent.size(), 1u);
}

TEST_F(CameraDeviceSourceTest, SinkFramesWithoutReadersAreDroppedWithNoScheduledOutput)
{
    device.sinkStarted({1, 1000});

    // 1/30 s is a valid time, so the missing reader is what decides the status.
    const SinkFrameResult result = forward({1, 30});

    EXPECT_EQ(result.status, SinkFrameResult::Status::NoReaders);
    EXPECT_EQ(result.scheduledHostTimeNs, 0u);
    EXPECT_TRUE(output.sent.empty());
}

TEST_F(CameraDeviceSourceTest, FramesWhoseTimeIsNotAFiniteNonNegativeNumberAreDropped)
{
    // With a reader and a sink both in place, the time is the one reason left to refuse a frame.
    device.sourceStarted();
    device.sinkStarted({1, 1000});
    const PresentationTime invalidTimes[] = {
        {1, 0},                                         // no timescale: not a number
        {1, -30},                                       // negative timescale
        {-1, 1'000'000'000},                            // negative
        {std::numeric_limits<int64_t>::max(), 1},       // beyond the nanosecond range
    };
    for (const PresentationTime time : invalidTimes) {
        const SinkFrameResult result = forward(time);
        EXPECT_EQ(result.status, SinkFrameResult::Status::InvalidPresentationTime)
            << time.value << "/" << time.timescale;
    }
    EXPECT_TRUE(output.sent.empty());
}

TEST(PresentationTimeTest, ConvertsToTruncatedHostNanoseconds)
{
    struct Case {
        PresentationTime time;
        std::optional<uint64_t> nanoseconds;
    };
    // The largest uint64_t is 18'446'744'073'709'551'615, so 18'446'744'073 s still fits and one
    // second more does not. The long values over a timescale of 1'000'000'000 must come back
    // exact, which a product kept in 64 bits or a double would not manage.
    const Case cases[] = {
        {{0, 1'000'000'000}, 0},
        {{987'654'321'123'456'789, 1'000'000'000}, 987'654'321'123'456'789u},
        {{1, 30}, 33'333'333},
        {{3, 2}, 1'500'000'000},
        {{std::numeric_limits<int64_t>::max(), 1'000'000'000}, uint64_t(std::numeric_limits<int64_t>::max())},
        {{18'446'744'073, 1}, 18'446'744'073'000'000'000u},
        {{18'446'744'074, 1}, std::nullopt},
        {{0, 0}, std::nullopt},
        {{-5, 1}, std::nullopt},
    };
    for (const Case &testCase : cases)
        EXPECT_EQ(hostTimeNanoseconds(testCase.time), testCase.nanoseconds)
            << testCase.time.value << "/" << testCase.time.timescale;
}

} // namespace
