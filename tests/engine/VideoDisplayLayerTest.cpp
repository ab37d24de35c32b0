/*
 * Feeds an H.264 clip through the display layer and checks which pictures reach the video sink.
 * The fixture makes the clip, hands its config to the assembler and wraps the frames as samples,
 * which the layer decodes on a worker thread. Pictures arrive through the main thread's event
 * loop, so tests keep it running with qWaitFor or block it on purpose.
 */
#include "engine/VideoDecodeWorker.h"
#include "engine/VideoDisplayLayer.h"

#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include "H264Clip.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace {

class VideoDisplayLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clip = H264Clip::make(directory.path(), 320, 240, 30, 12);
        ASSERT_FALSE(clip.frames.isEmpty());
        // Has to precede the first sampleBuffer() call, whose result the tests dereference.
        assembler.update(clip.config);
    }

    void enqueueClip()
    {
        for (const QByteArray &frame : std::as_const(clip.frames))
            layer.enqueue(*assembler.sampleBuffer(frame));
    }

    QTemporaryDir directory;
    H264Clip clip;
    H264Assembler assembler;
    VideoDisplayLayer layer;
};

TEST_F(VideoDisplayLayerTest, ShowsPicturesOffTheMainThreadAndFlushClearsIt)
{
    QList<QVideoFrame> shown;
    QObject::connect(layer.videoSink(), &QVideoSink::videoFrameChanged,
                     [&](const QVideoFrame &frame) { shown.append(frame); });
    enqueueClip();
    // A picture is either shown or counted as dropped, so the sum reaches the clip's size even
    // when the main thread lags.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown.size() + layer.droppedFrameCount() == clip.frames.size(); }, 5000));
    EXPECT_EQ(shown.last().size(), QSize(320, 240));
    EXPECT_FALSE(shown.last().toImage().isNull());

    layer.flush();
    // The clearing reaches the sink as an invalid frame, and not within flush() itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layer.videoSink()->videoFrame().isValid(); }, 2000));
}

TEST_F(VideoDisplayLayerTest, RecoversAfterUndecodableSamples)
{
    QVideoSink sink;
    layer.setVideoSink(&sink);
    int shown = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (frame.isValid())
            ++shown;
    });
    // A start code and the header byte of a key frame, followed by text that cannot be decoded.
    // The explicit length of 11 is needed because the data begins with zero bytes.
    H264Sample garbage = *assembler.sampleBuffer(QByteArray("\x00\x00\x01\x65garbage", 11));
    layer.enqueue(garbage);
    enqueueClip();
    // The undecodable sample adds to neither count, so the sum is still the clip's size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown + layer.droppedFrameCount() == clip.frames.size(); }, 5000));
    EXPECT_EQ(sink.videoFrame().size(), QSize(320, 240));
}

// A main thread that falls behind gets only the newest picture, not a queue of old ones;
// every sample is still decoded, so the newest picture is the clip's last frame.
TEST_F(VideoDisplayLayerTest, ShowsOnlyTheNewestPictureWhenTheMainThreadFallsBehind)
{
    QList<QVideoFrame> shown;
    QObject::connect(layer.videoSink(), &QVideoSink::videoFrameChanged,
                     [&](const QVideoFrame &frame) { shown.append(frame); });
    QSignalSpy dropped(&layer, &VideoDisplayLayer::droppedFrameCountChanged);
    enqueueClip();
    QThread::msleep(1500); // busy main thread: the worker decodes the whole clip meanwhile
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    QTest::qWait(100);
    // Only the latest picture was waiting when the event loop ran again; the extra 100 ms would
    // reveal a queued older one.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(layer.droppedFrameCount(), clip.frames.size() - 1);
    EXPECT_GE(dropped.count(), 1);

    H264Decoder decoder;
    std::optional<DecodedVideoFrame> last;
    // Decodes from the first frame on, since later pictures build on earlier ones; the last result
    // is the reference.
    for (const QByteArray &frame : std::as_const(clip.frames))
        last = decoder.decode(*assembler.sampleBuffer(frame));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(shown.first().toImage(), VideoDecodeWorker::toVideoFrame(*last).toImage());

    layer.resetDroppedFrameCount();
    EXPECT_EQ(layer.droppedFrameCount(), 0);
}

TEST_F(VideoDisplayLayerTest, FallsBackToItsOwnSinkWhenTheViewsSinkGoes)
{
    auto *viewSink = new QVideoSink;
    layer.setVideoSink(viewSink);
    enqueueClip();
    // The event loop has not run since the samples were queued, so their pictures are delivered
    // after this sink is gone and must land in the layer's own.
    delete viewSink;
    EXPECT_NE(layer.videoSink(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer.videoSink()->videoFrame().isValid(); }, 5000));
}

} // namespace
