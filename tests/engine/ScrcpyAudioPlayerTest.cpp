/*
 * Checks how the audio player queues packets, ramps its volume and reaches the default output, in
 * a PipeWire environment set up once for the suite. Tests build PCM with silence() or tone(),
 * start the player and read pendingFrames() or volume(). Playback drains the queue while a test
 * runs, so many expectations are ranges rather than exact counts. The last test records the sink
 * and measures the pitch that comes out.
 */
#include "PipeWireSession.h"
#include "support/TestEnvironment.h"
#include "engine/ScrcpyAudioPlayer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray silence(qint64 frames)
{
    return QByteArray(frames * ScrcpyAudioPlayer::bytesPerFrame, '\0');
}

// firstFrame carries the phase across packets, so joined packets form one unbroken sine. The
// second packet of 480 frames starts at frame 480, exactly ten cycles of 1 kHz.
QByteArray tone(qint64 frames, qint64 firstFrame)
{
    QByteArray pcm(frames * ScrcpyAudioPlayer::bytesPerFrame, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (qint64 frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * M_PI * 1000.0 * double(firstFrame + frame) / 48000.0;
        samples[2 * frame] = samples[2 * frame + 1] = qint16(16000 * std::sin(phase));
    }
    return pcm;
}

class ScrcpyAudioPlayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TestEnvironment::useFixtureEnvironment(QStringLiteral("pipewire")); }

    void startPlayer()
    {
        auto started = player.start();
        ASSERT_TRUE(started.has_value()) << started.error().toStdString();
    }

    ScrcpyAudioPlayer player;
};

TEST_F(ScrcpyAudioPlayerTest, CountsWholeFramesAndIgnoresShortPackets)
{
    startPlayer();
    player.enqueue(QByteArray(3, '\1'));
    EXPECT_EQ(player.pendingFrames(), 0);
    // Trailing bytes of a partial frame do not count against the limit.
    player.enqueue(silence(8400) + QByteArray(3, '\1'));
    EXPECT_GT(player.pendingFrames(), 8000);
}

TEST_F(ScrcpyAudioPlayerTest, DropsWholePacketsBeyondTheQueueLimit)
{
    startPlayer();
    // One frame over the limit of 8400: the packet is refused whole, not cut to fit.
    player.enqueue(silence(8401));
    EXPECT_EQ(player.pendingFrames(), 0);

    // The output starts playing at once, so the counts below allow for frames already played.
    player.enqueue(silence(8000));
    const qint64 afterFirst = player.pendingFrames();
    EXPECT_GT(afterFirst, 7800);
    player.enqueue(silence(400));
    const qint64 atLimit = player.pendingFrames();
    EXPECT_GT(atLimit, afterFirst + 300);
    EXPECT_LE(atLimit, 8400);
    // Would fit only after 401 frames had played, about 8 ms at 48 kHz, so right after the fill it
    // is turned away.
    player.enqueue(silence(401));
    EXPECT_LE(player.pendingFrames(), atLimit);

    // Playing drains the queue, which then takes packets again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.pendingFrames() < 4000; }, 3000));
    const qint64 drained = player.pendingFrames();
    player.enqueue(silence(2000));
    EXPECT_GT(player.pendingFrames(), drained + 1500);
}

TEST_F(ScrcpyAudioPlayerTest, IgnoresPacketsBeforeStartAndAfterStop)
{
    player.enqueue(silence(100));
    EXPECT_EQ(player.pendingFrames(), 0);
    startPlayer();
    player.stop();
    EXPECT_FALSE(player.isStarted());
    player.enqueue(silence(100));
    EXPECT_EQ(player.pendingFrames(), 0);
}

TEST_F(ScrcpyAudioPlayerTest, FadesInFromFifteenPercentAndMutingStopsTheRamp)
{
    startPlayer();
    EXPECT_FLOAT_EQ(player.volume(), 0.15f);
    // Spans three ticks of 125 ms: enough to leave 0.15, too few to reach full volume.
    QTest::qWait(400);
    EXPECT_GT(player.volume(), 0.15f);
    EXPECT_LT(player.volume(), 1.0f);

    player.setMuted(true);
    player.setMuted(true);
    EXPECT_FLOAT_EQ(player.volume(), 0.0f);
    // Longer than the whole ramp of 1.5 s, so a tick still running after the mute would show up as
    // a volume above zero.
    QTest::qWait(1600);
    EXPECT_FLOAT_EQ(player.volume(), 0.0f);

    player.setMuted(false);
    EXPECT_FLOAT_EQ(player.volume(), 0.15f);
    QTest::qWait(1000);
    EXPECT_LT(player.volume(), 1.0f);
    // Twelve ticks of 125 ms; the deadline only bounds a machine under load.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.volume() > 0.9999f; }, 5000));

    // Unmuting an audible player fades in again.
    player.setMuted(false);
    EXPECT_FLOAT_EQ(player.volume(), 0.15f);
}

TEST_F(ScrcpyAudioPlayerTest, PlaysOnTheDefaultOutput)
{
    SinkMonitorRecording recording;
    ASSERT_TRUE(recording.waitUntilRecording());
    startPlayer();

    // As the phone does: packets of 10 ms as real time calls for them, however late a tick.
    qint64 framesSent = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer feeder;
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        // 48 frames are due per millisecond. A tick at 25 ms finds 1200 due and sends two packets;
        // the remaining 240 frames wait for a later tick.
        while (framesSent + 480 <= clock.elapsed() * 48) {
            player.enqueue(tone(480, framesSent));
            framesSent += 480;
        }
    });
    feeder.start(10);
    ASSERT_TRUE(recording.recordFor(1.5));
    feeder.stop();

    // 2400 is the tone at the fade's starting volume, so the median window has to be louder than
    // the start of the ramp.
    EXPECT_GT(toneAmplitude(recording.stop(), 1000.0), 16000 * 0.15);
}

} // namespace
