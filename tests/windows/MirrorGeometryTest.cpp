/*
 * Checks the size and position calculations for the mirrored phone and its windows with fixed
 * tables of numbers. The sizes leave room for the control bar or the phone's border and then keep
 * the video's ratio, or 0.462 while no video size is known. The pop-out cases place a window of a
 * given size so that it covers as little as possible of the main window's controls.
 */
#include "windows/MirrorGeometry.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase
{
    const char *what;
    QSizeF space;
    bool vertical;
    QSizeF video;
    QSizeF expected;
};

// The tolerance allows for expected values that are written with few decimals.
void expectNear(QSizeF actual, QSizeF expected, const char *what)
{
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << what;
}

TEST(MirrorGeometryTest, PagePhoneFitsTheStageBesideItsControlBar)
{
    // The bar's side loses 114 and the other side 48. With the bar below, 800 - 114 leaves a
    // height of 686, and 686 x 1080 / 2340 gives 316.62. A space of 114 on the bar's side leaves
    // nothing, so the size is 0 x 0 rather than negative.
    const SizeCase cases[] = {
        {"bar below", {1000, 800}, false, {1080, 2340}, {316.62, 686}},
        {"bar right", {1000, 800}, true, {1080, 2340}, {347.08, 752}},
        {"landscape video", {1000, 800}, false, {2340, 1080}, {952, 439.38}},
        {"no video size", {1000, 800}, false, {}, {316.93, 686}},
        {"no height left", {1000, 114}, false, {1080, 2340}, {0, 0}},
        {"no width left", {114, 800}, true, {1080, 2340}, {0, 0}},
    };
    for (const auto &c : cases)
        expectNear(MirrorGeometry::pageFrameSize(c.space, c.vertical, c.video), c.expected, c.what);
}

TEST(MirrorGeometryTest, PhoneBodyFitsItsHeightFirstThenItsWidth)
{
    // A border of 24 in all is taken off before the ratio applies and added back after: (800 - 24)
    // x 0.462 + 24 = 382.512. A space smaller than the border still gives 24 x 24.
    const SizeCase cases[] = {
        {"tall space", {400, 800}, false, {}, {382.512, 800}},
        {"narrow space", {300, 800}, false, {}, {300, 621.403}},
        {"portrait video", {1000, 600}, false, {1080, 2340}, {289.846, 600}},
        {"landscape video", {500, 600}, false, {2340, 1080}, {500, 243.692}},
        {"too small", {20, 20}, false, {}, {24, 24}},
    };
    for (const auto &c : cases)
        expectNear(MirrorGeometry::phoneBodySize(c.space, c.video), c.expected, c.what);
}

TEST(MirrorGeometryTest, PopoutWindowKeepsTheBodyAspectOnlyWhileStreaming)
{
    EXPECT_NEAR(MirrorGeometry::popoutWindowAspect({1080, 2340}, true), 0.47962, 1e-5);
    EXPECT_NEAR(MirrorGeometry::popoutWindowAspect({}, true), 0.48008, 1e-5);
    // Without streaming the ratio is the fixed 0.462, even though a video size is known.
    EXPECT_DOUBLE_EQ(MirrorGeometry::popoutWindowAspect({1080, 2340}, false), 0.462);
}

TEST(MirrorGeometryTest, ElapsedTimeIsMinutesAndTwoDigitSeconds)
{
    // Seconds are rounded before they are split, so 59.5 becomes 1:00 and not 0:60.
    const std::pair<double, const char *> cases[] = {{125.4, "2:05"}, {59.5, "1:00"}, {180, "3:00"}, {0, "0:00"}, {9.49, "0:09"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(MirrorGeometry::formatElapsed(seconds).toStdString(), text) << seconds;
}

// The pop-out opens whole on the screen, beside the main window where the screen has room, else
// where it leaves the main window's way back ("이 창으로 가져오기", in the middle of the section pane)
// in sight, and then its toolbar row.
TEST(MirrorGeometryTest, PopoutOpensWhereTheMainWindowsControlsStayInSight)
{
    struct Case
    {
        const char *what;
        QRect available, mainWindow;
        QList<QRect> controls;
        QSize size;
        QPoint expected;
    };
    const QRect wayBack(550, 300, 260, 180);
    const QRect toolbar(260, 30, 840, 56);
    // On the right, 100 + 1100 plus a gap of 12 gives x = 1212. At 1349 neither side has room, so
    // the window sits at the screen's right edge, 1349 - 380 = 969, just past the control ending
    // at 934. On the narrow screen that edge would cover the control, so x is 0. On the smallest
    // screen x is 300 - 370 = -70, while y stops at 0 to keep the top in sight.
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {100, 100, 1100, 720}, {{580, 370, 260, 180}}, {380, 800}, {1212, 100}},
        {"room on the left only", {0, 0, 1920, 1080}, {780, 100, 1100, 720}, {{1260, 370, 260, 180}}, {380, 800}, {388, 100}},
        {"a screen of 1349 x 800", {0, 0, 1349, 800}, {124, 40, 1100, 720}, {{674, 310, 260, 180}}, {380, 800}, {969, 0}},
        {"a narrow screen", {0, 0, 1024, 768}, {42, 20, 940, 720}, {{512, 290, 260, 180}}, {380, 740}, {0, 20}},
        {"nothing spares it", {0, 0, 1024, 768}, {42, 20, 940, 720}, {{0, 0, 1024, 768}}, {380, 740}, {644, 20}},
        {"below the toolbar at the screen's edge", {0, 0, 1440, 900}, {0, 0, 1100, 720}, {wayBack, toolbar}, {370, 800}, {1070, 100}},
        {"a landscape phone too wide to spare the way back", {0, 0, 1440, 900}, {0, 0, 1100, 720}, {wayBack, toolbar}, {1317, 800}, {123, 100}},
        {"a screen too small for it", {0, 0, 300, 600}, {0, 0, 1100, 720}, {wayBack, toolbar}, {370, 800}, {-70, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MirrorGeometry::popoutPosition(c.available, c.mainWindow, c.controls, c.size), c.expected) << c.what;
}

// A wider ratio keeps the window's height unless the screen is too narrow for the width it asks.
TEST(MirrorGeometryTest, ANewRatioKeepsTheHeightWhileTheScreenIsWideEnough)
{
    EXPECT_EQ(MirrorGeometry::fittedSize(1.646, 800, {1440, 900}), QSize(1317, 800));
    // 800 x 1.646 needs a width of 1317, more than 1024, so the width is capped and the height
    // follows: 1024 / 1.646 = 622. In the next case the screen's height is the limit.
    EXPECT_EQ(MirrorGeometry::fittedSize(1.646, 800, {1024, 768}), QSize(1024, 622));
    EXPECT_EQ(MirrorGeometry::fittedSize(0.462, 800, {1440, 600}), QSize(277, 600));
}

} // namespace
