#include "engine/VideoDisplayLayer.h"

#include "scrcpy/H264Assembler.h"

#include "H264Clip.h"

#include <QTemporaryDir>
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

TEST_F(VideoDisplayLayerTest, ShowsEveryPictureOffTheMainThreadAndFlushClearsIt)
{
    QList<QVideoFrame> shown;
    QObject::connect(layer.videoSink(), &QVideoSink::videoFrameChanged,
                     [&](const QVideoFrame &frame) { shown.append(frame); });
    enqueueClip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == clip.frames.size(); }, 5000));
    EXPECT_EQ(shown.last().size(), QSize(320, 240));
    EXPECT_FALSE(shown.last().toImage().isNull());

    layer.flush();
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
    H264Sample garbage = *assembler.sampleBuffer(QByteArray("\x00\x00\x01\x65garbage", 11));
    layer.enqueue(garbage);
    enqueueClip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == clip.frames.size(); }, 5000));
    EXPECT_EQ(sink.videoFrame().size(), QSize(320, 240));
}

TEST_F(VideoDisplayLayerTest, FallsBackToItsOwnSinkWhenTheViewsSinkGoes)
{
    auto *viewSink = new QVideoSink;
    layer.setVideoSink(viewSink);
    enqueueClip();
    delete viewSink;
    EXPECT_NE(layer.videoSink(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer.videoSink()->videoFrame().isValid(); }, 5000));
}

} // namespace
