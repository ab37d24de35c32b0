/*
 * Loads a QML window, lets a simulated phone stream into ScrcpyEngine, and checks that a pixel of
 * the window turns green. The window's video sink has to be handed to the display layer before the
 * engine starts. The test then waits in steps: decoded frames, a valid frame in the sink, and last
 * the colour on screen.
 */
#include "SimulatedPhone.h"
#include "engine/ScrcpyEngine.h"
#include "support/TestEnvironment.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace {

// The ffmpeg test pattern the simulated phone streams has fixed colour columns; this point
// lies in the green one.
constexpr double greenColumnX = 0.6625;
constexpr double topRowY = 0.03;

// Leaves room for colours shifted by video coding: (30, 220, 40) passes, white fails on red and
// blue.
bool isGreen(QColor colour)
{
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}

TEST(VideoOutputTest, ShowsThePhoneScreenInAVideoOutput)
{
    QQmlApplicationEngine qml;
    qml.load(TestEnvironment::sourceDir() + QStringLiteral("/tests/engine/VideoWindow.qml"));
    ASSERT_EQ(qml.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().first());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto *sink = window->property("videoSink").value<QVideoSink *>();
    ASSERT_NE(sink, nullptr);

    SimulatedPhone phone;
    phone.configureServer({{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true}});
    ScrcpyEngine engine;
    engine.displayLayer()->setVideoSink(sink);
    engine.start(QString::fromLatin1(SimulatedPhone::serial), 2400, 14000000, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.frameCount() >= 10; }, 20000))
        << engine.failureMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 5000));

    // Fractions are scaled to the window's real size, so the sample stays in the same column
    // whatever size the window has.
    const QPoint point(int(window->width() * greenColumnX), int(window->height() * topRowY));
    QColor colour;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            colour = window->grabWindow().pixelColor(point);
            return isGreen(colour);
        },
        5000))
        << colour.name().toStdString();
    engine.stop();
}

} // namespace
