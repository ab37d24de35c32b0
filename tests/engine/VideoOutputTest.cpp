#include "engine/VideoDisplayLayer.h"

#include "scrcpy/H264Assembler.h"
#include "support/TestEnvironment.h"

#include "H264Clip.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace {

// The ffmpeg test pattern has fixed colour columns; this point lies in the green one.
constexpr double greenColumnX = 0.6625;
constexpr double topRowY = 0.03;

bool isGreen(QColor colour)
{
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}

TEST(VideoOutputTest, ShowsThePhonePictureInAVideoOutput)
{
    QQmlApplicationEngine qml;
    qml.load(TestEnvironment::sourceDir() + QStringLiteral("/tests/engine/VideoWindow.qml"));
    ASSERT_EQ(qml.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    QTemporaryDir directory;
    const H264Clip clip = H264Clip::make(directory.path(), 640, 360, 30, 10);
    ASSERT_FALSE(clip.frames.isEmpty());
    H264Assembler assembler;
    assembler.update(clip.config);

    VideoDisplayLayer layer;
    auto *sink = window->property("videoSink").value<QVideoSink *>();
    ASSERT_NE(sink, nullptr);
    layer.setVideoSink(sink);
    for (const QByteArray &frame : clip.frames)
        layer.enqueue(*assembler.sampleBuffer(frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 5000));

    const QPoint point(int(window->width() * greenColumnX), int(window->height() * topRowY));
    QColor colour;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            colour = window->grabWindow().pixelColor(point);
            return isGreen(colour);
        },
        5000))
        << colour.name().toStdString();
}

} // namespace
