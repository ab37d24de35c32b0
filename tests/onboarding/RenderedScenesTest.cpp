/*
 * Draws onboarding scenes in a QuickScene and judges them in two ways. One test grabs a still
 * image per entry, saves it as a PNG and counts sampled colours to catch an empty page. The other
 * hooks the window's frame signals, collects the drawing time of each frame and limits the 95th
 * percentile. Both take their scenes from Picture tables and put the same import lines before the
 * QML.
 */
#include "OnboardingScene.h"
#include "onboarding/WelcomeSupport.h"
#include "platform/UserDefaults.h"
#include "support/ThreadCpuTime.h"

#include <QDir>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

// Under a real X server with the software renderer: one picture per lesson to look at, and the
// time each animated scene takes to draw a frame.
namespace {

QString artifactFolder()
{
    // The folder is made on each call; mkpath also succeeds when it already exists, so asking once
    // per picture does no harm.
    const QString folder = qEnvironmentVariable("QUORVANTA_BUILD_DIR") + QStringLiteral("/test-artifacts/onboarding");
    QDir().mkpath(folder);
    return folder;
}

// Looks at every seventh pixel in both directions: a 760 by 600 image needs 109 * 86 = 9374 reads
// instead of 456000. The result is a lower bound on the real number of colours.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// The name goes into file names and messages, and the qml holds an object without imports, which
// the code that loads it has to add.
struct Picture
{
    QString name;
    QString qml;
    QSize size;
};

// The two device lessons are pictured inside their chrome, hence 540 by 620, the size the hub
// gives that sheet.
const Picture pictures[] = {
    {QStringLiteral("connect-guide"), QStringLiteral("OnboardingGuideView { reduceMotion: true; scene: 1 }"), {760, 600}},
    {QStringLiteral("camera-lesson"),
     QStringLiteral("ChromedTutorial { title: '폰을 웹캠으로 켜기'; symbol: 'web.camera'; "
                    "content: CameraApprovalTutorial { reduceMotion: true; step: 1 } }"),
     {540, 620}},
    {QStringLiteral("microphone-lesson"),
     QStringLiteral("ChromedTutorial { title: '폰을 마이크로 켜기'; symbol: 'mic.badge.plus'; "
                    "content: MicInstallTutorial { reduceMotion: true; step: 1 } }"),
     {540, 620}},
    {QStringLiteral("welcome"), QStringLiteral("WelcomeView { reduceMotion: true }"), {900, 760}},
    {QStringLiteral("tutorials-hub"), QStringLiteral("TutorialHubView {}"), {900, 500}},
};

TEST(RenderedLessons, EachLessonDrawsAPictureWithContent)
{
    // The welcome page as a returning user sees it, without the guide over it.
    UserDefaults::standard().set(WelcomeSupport::guideShownKey, true);
    for (const Picture &picture : pictures) {
        QuickScene scene{picture.size};
        ASSERT_TRUE(scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Onboarding\n") + picture.qml));
        // The entrance animations need this time; an earlier grab could catch items that are still
        // fading in.
        QuickScene::settle(1500);
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull()) << picture.name.toStdString();
        const QString path = artifactFolder() + QStringLiteral("/") + picture.name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        // A blank window gives a single colour, so the limit asks for clearly more than a
        // background and a few flat shapes.
        EXPECT_GT(distinctColours(image), 40) << picture.name.toStdString() << " looks empty";
    }
}

double threadMilliseconds()
{
    return std::chrono::duration<double, std::milli>(threadCpuTime()).count();
}

// The drawing thread's time from the start of a frame's sync to its swap, over two seconds of a
// scene's animation.
struct FrameTimes
{
    std::vector<double> milliseconds;

    // Sorts a copy, so the frames stay in the order they were drawn. With 120 frames, 0.95 picks
    // index 114, and a fraction of 1 is held to the last index, 119. The list must not be empty:
    // at() would throw.
    double percentile(double fraction) const
    {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min(sorted.size() - 1, std::size_t(fraction * double(sorted.size()))));
    }
};

// If the QML fails to load the result is empty, which the caller's frame count check then reports.
FrameTimes measure(const QString &qml, QSize size)
{
    QuickScene scene{size};
    FrameTimes times;
    if (!scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Onboarding\n") + qml))
        return times;
    // Stays empty until the first sync is seen, so a swap that arrives before it is not recorded
    // as a frame.
    std::optional<double> frameStart;
    // A direct connection runs the lambda in the thread that emits the signal. A queued one would
    // run later in the window's own thread and read the wrong thread's clock whenever drawing has
    // a thread to itself.
    QObject::connect(&scene.window(), &QQuickWindow::beforeSynchronizing, &scene.window(),
                     [&] { frameStart = threadMilliseconds(); }, Qt::DirectConnection);
    QObject::connect(&scene.window(), &QQuickWindow::frameSwapped, &scene.window(), [&] {
        if (frameStart)
            times.milliseconds.push_back(threadMilliseconds() - *frameStart);
    }, Qt::DirectConnection);
    QuickScene::settle(2000);
    return times;
}

TEST(SceneFrameTime, EveryAnimatedSceneDrawsWithinASixtiethOfASecond)
{
    // The guide entries have reduceMotion on and must still pass the frame count below, so their
    // scenes have to keep redrawing under it.
    const Picture scenes[] = {
        {QStringLiteral("build number"), QStringLiteral("OnboardingGuideView { reduceMotion: true; scene: 0 }"), {760, 600}},
        {QStringLiteral("wireless debugging"), QStringLiteral("OnboardingGuideView { reduceMotion: true; scene: 1 }"), {760, 600}},
        {QStringLiteral("QR pairing"), QStringLiteral("OnboardingGuideView { reduceMotion: true; scene: 2 }"), {760, 600}},
        {QStringLiteral("camera lesson"), QStringLiteral("CameraApprovalTutorial { reduceMotion: false }"), {540, 580}},
        {QStringLiteral("microphone lesson"), QStringLiteral("MicInstallTutorial { reduceMotion: false }"), {540, 580}},
        {QStringLiteral("welcome"), QStringLiteral("WelcomeView {}"), {900, 760}},
    };
    for (const Picture &scene : scenes) {
        const FrameTimes times = measure(scene.qml, scene.size);
        // Has to come before the percentiles: it stops the test on an empty list, and a percentile
        // of a handful of frames would mean little.
        ASSERT_GT(times.milliseconds.size(), 30u) << scene.name.toStdString() << " barely animates";
        const double median = times.percentile(0.5);
        const double p95 = times.percentile(0.95);
        std::printf("frame time %-20s frames %4zu  median %6.2f ms  p95 %6.2f ms\n", qPrintable(scene.name),
                    times.milliseconds.size(), median, p95);
        // A sixtieth of a second is 16.67 ms, so 16.0 leaves a small margin. Using the 95th
        // percentile lets about one frame in twenty be slower.
        EXPECT_LT(p95, 16.0) << scene.name.toStdString();
    }
}

} // namespace
