/*
 * Writes numbered samples into a VirtualMicRing and checks which stereo frames come out, first on
 * one thread and then with a writer and a reader at once; one test checks a VirtualMicSink that
 * has not been started. Because the values count up, a lost, repeated or swapped sample shows as a
 * wrong number. write takes bytes, fill counts samples, and render takes frames of two samples.
 */
#include "media/PcmFormat.h"
#include "media/VirtualMicRing.h"
#include "media/VirtualMicSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

// Samples counting up from `first`, as s16le bytes.
QByteArray countingSamples(qsizetype count, int16_t first = 1)
{
    QByteArray pcm(count * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        PcmFormat::setSampleAt(pcm, i, static_cast<int16_t>(first + i));
    return pcm;
}

std::vector<int16_t> render(VirtualMicRing &ring, int64_t frames)
{
    // Prefilled with -7 so that a sample the ring leaves unwritten is not mistaken for silence.
    std::vector<int16_t> out(frames * 2, int16_t(-7));
    ring.render(out.data(), frames);
    return out;
}

std::vector<int16_t> counting(int16_t first, size_t count)
{
    std::vector<int16_t> values(count);
    std::iota(values.begin(), values.end(), first);
    return values;
}

} // namespace

TEST(VirtualMicRing, writesAreIgnoredBelowOneSampleAndCappedAtATenthOfASecond)
{
    VirtualMicRing ring;
    ring.write(QByteArray("\x01", 1));
    EXPECT_EQ(ring.fill(), 0);

    ring.write(countingSamples(9000));
    // Only 600 of these 2000 samples fit: 9000 + 600 = 9600, or 4800 frames. The newest are
    // dropped and the buffered ones stay, so the output counts from 1 to 9600 without a gap.
    ring.write(countingSamples(2000, 9001));
    EXPECT_EQ(ring.fill(), VirtualMicRing::maxFill);
    const std::vector<int16_t> out = render(ring, 4800);
    EXPECT_EQ(out, counting(1, 9600));
}

TEST(VirtualMicRing, renderPlaysWhatIsBufferedThenSilence)
{
    VirtualMicRing ring;
    EXPECT_EQ(render(ring, 3), std::vector<int16_t>(6, 0));
    EXPECT_EQ(ring.fill(), 0);

    ring.write(countingSamples(4));
    EXPECT_EQ(render(ring, 3), (std::vector<int16_t>{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(ring.fill(), 0);
}

// An odd number of samples must not leave the next frame starting on the right channel.
TEST(VirtualMicRing, oddSizedWritesKeepLeftAndRightInPlace)
{
    VirtualMicRing ring;
    // 12 has no right-hand partner and is dropped, so 20 starts the next frame on the left.
    ring.write(countingSamples(3, 10));
    ring.write(countingSamples(4, 20));
    EXPECT_EQ(render(ring, 4), (std::vector<int16_t>{10, 11, 20, 21, 22, 23, 0, 0}));

    ring.write(countingSamples(9000));
    // 600 samples still fit, so indexes 9000 to 9599 hold 30000 to 30599 and 30600 is dropped.
    ring.write(countingSamples(601, 30000));
    EXPECT_EQ(ring.fill(), 9600);
    const std::vector<int16_t> out = render(ring, 4800);
    EXPECT_EQ(out[9000], 30000);
    EXPECT_EQ(out[9599], 30599);
}

TEST(VirtualMicRing, wrapsAroundTheEndOfTheRing)
{
    VirtualMicRing ring;
    int16_t next = 0;
    for (int round = 0; round < 25; ++round) {
        ring.write(countingSamples(9600, next));
        const std::vector<int16_t> out = render(ring, 4800);
        ASSERT_EQ(out, counting(next, 9600)) << round;
        // The values pass 32767 in the fourth round, which starts at 28800; the expected ones wrap
        // the same way.
        next = static_cast<int16_t>(next + 9600);
    }
}

TEST(VirtualMicSink, dropsWritesAndEmptiesTheRingWhileTheGateIsClosed)
{
    VirtualMicSink sink;
    std::vector<int16_t> out(8, -1);
    sink.write(countingSamples(8));
    sink.render(out.data(), 4);
    EXPECT_EQ(out, std::vector<int16_t>(8, 0));
    EXPECT_FALSE(sink.start()) << "an unpublished node cannot play";
}

// The worker and the node's callback run at once: every frame that comes out must be a
// frame that went in (left = n, right = -n), in order, whatever the packet sizes. Frames
// the full ring dropped are gaps.
TEST(VirtualMicRing, concurrentWriterAndReaderKeepFramesWholeAndInOrder)
{
    VirtualMicRing ring;
    // A packet has at most 750 frames, so numbers stay below 30000 + 750 and fit int16_t, negated
    // too.
    constexpr int16_t lastFrame = 30000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::mt19937 generator(4);
        std::uniform_int_distribution<int> samplesPerPacket(1, 1500);
        int16_t frame = 1;
        while (frame < lastFrame) {
            const int samples = samplesPerPacket(generator);
            QByteArray packet(samples * 2, Qt::Uninitialized);
            for (int i = 0; i < samples; ++i) {
                const auto n = static_cast<int16_t>(frame + i / 2);
                PcmFormat::setSampleAt(packet, i, i % 2 == 0 ? n : static_cast<int16_t>(-n));
            }
            ring.write(packet);
            // Rounds up to skip the half frame of an odd packet: 3 samples from frame 5 are 5, -5,
            // 6, and the next packet starts at 7.
            frame = static_cast<int16_t>(frame + (samples + 1) / 2);
            std::this_thread::yield();
        }
        done = true;
    });
    std::mt19937 generator(5);
    std::uniform_int_distribution<int> framesPerRender(1, 700);
    int16_t previous = 0;
    std::vector<int16_t> out;
    // done is read before fill: once it is true nothing more is written, so an empty ring is
    // really the end.
    while (!done || ring.fill() > 0) {
        out.assign(framesPerRender(generator) * 2, 0);
        ring.render(out.data(), static_cast<int64_t>(out.size() / 2));
        for (size_t i = 0; i < out.size(); i += 2) {
            // Frame numbers start at 1, so a zero on the left is padding silence.
            if (out[i] == 0)
                continue;
            ASSERT_EQ(out[i + 1], -out[i]);
            ASSERT_GT(out[i], previous);
            previous = out[i];
        }
    }
    writer.join();
}
