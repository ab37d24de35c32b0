/*
 * Checks how input on the view is turned into values for the phone. Points are mapped through the
 * centred video rectangle onto device pixels, and scroll deltas and pinch steps become limited
 * amounts. The common rule is that results stay within the screen or the message field, and that
 * no position is given without a usable view and video size.
 */
#include "windows/MirrorInputMapping.h"

#include <gtest/gtest.h>

namespace {

using MirrorInputMapping::DevicePosition;

struct PointCase
{
    const char *what;
    QPointF point;
    QSizeF bounds;
    QSize video;
    std::optional<DevicePosition> expected;
};

TEST(MirrorInputMappingTest, MapsPointsOntoThePhonesPixels)
{
    const QSize phone(1080, 2400);
    const QSizeF view(540, 1000);  // video rectangle 450 x 1000, from x = 45 to 495
    // The view centre maps as (270 - 45) x 1080 / 450 = 540. Points in the bands or outside the
    // view are clamped to the nearest pixel, so a drag that leaves the picture continues along its
    // edge. A width of 70000 is reported as 65535, the most that 16 bits hold.
    const PointCase cases[] = {
        {"view centre", {270, 500}, view, phone, DevicePosition{540, 1200, 1080, 2400}},
        {"black band left of the picture", {10, 500}, view, phone, DevicePosition{0, 1200, 1080, 2400}},
        {"top edge", {270, 0}, view, phone, DevicePosition{540, 0, 1080, 2400}},
        // The right and bottom edges stay on the screen: the last pixel, not one past it.
        {"bottom edge", {270, 1000}, view, phone, DevicePosition{540, 2399, 1080, 2400}},
        {"band right of the picture", {530, 500}, view, phone, DevicePosition{1079, 1200, 1080, 2400}},
        {"below the view while dragging", {270, 1300}, view, phone, DevicePosition{540, 2399, 1080, 2400}},
        {"half rounds away from zero", {45 + 450.0 * 0.5 / 1080, 0}, view, phone, DevicePosition{1, 0, 1080, 2400}},
        {"screen wider than a message field", {0, 0}, {100, 100}, {70000, 100}, DevicePosition{0, 0, 65535, 100}},
        {"no video size yet", {270, 500}, view, QSize(), std::nullopt},
        {"zero-width video", {270, 500}, view, QSize(0, 2400), std::nullopt},
        {"view without size", {0, 0}, {0, 0}, phone, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto mapped = MirrorInputMapping::devicePoint(c.point, c.bounds, c.video);
        // Stops the test on a mismatch, so that expected is not read below when it is empty.
        ASSERT_EQ(mapped.has_value(), c.expected.has_value()) << c.what;
        if (mapped) {
            EXPECT_EQ(mapped->x, c.expected->x) << c.what;
            EXPECT_EQ(mapped->y, c.expected->y) << c.what;
            EXPECT_EQ(mapped->w, c.expected->w) << c.what;
            EXPECT_EQ(mapped->h, c.expected->h) << c.what;
        }
    }
}

TEST(MirrorInputMappingTest, FitsTheVideoCentredInTheView)
{
    EXPECT_EQ(MirrorInputMapping::videoRect({540, 1000}, {1080, 2400}), QRectF(45, 0, 450, 1000));
    // The height limits here: 300 x 1080 / 2400 = 135 wide, and (1000 - 135) / 2 = 432.5 on each
    // side. Without a video size the whole view is used.
    EXPECT_EQ(MirrorInputMapping::videoRect({1000, 300}, {1080, 2400}), QRectF(432.5, 0, 135, 300));
    EXPECT_EQ(MirrorInputMapping::videoRect({540, 1000}, {0, 0}), QRectF(0, 0, 540, 1000));
}

TEST(MirrorInputMappingTest, ScrollDeltasBecomeAmountsWithinOne)
{
    // The delta is divided by 40 and then limited: 20 gives 0.5, while 400 would give 10 and is
    // cut to 1.
    const std::pair<double, float> cases[] = {{20, 0.5f}, {400, 1.0f}, {-400, -1.0f}, {-10, -0.25f}, {0, 0.0f}, {1, 0.025f}};
    for (const auto &[delta, amount] : cases)
        EXPECT_FLOAT_EQ(MirrorInputMapping::scrollAmount(delta), amount) << delta;
}

TEST(MirrorInputMappingTest, PinchFingersSpreadFromTheCentreAndStayOnTheScreen)
{
    // The first radius is 12% of the screen width, but at least 40: 200 x 0.12 would only be 24.
    // Later steps multiply by 1 + the zoom value and never go below 8, so a step of -1 or less
    // cannot make the fingers meet or cross.
    EXPECT_DOUBLE_EQ(MirrorInputMapping::initialPinchRadius(1080), 129.6);
    EXPECT_DOUBLE_EQ(MirrorInputMapping::initialPinchRadius(200), 40);
    EXPECT_DOUBLE_EQ(MirrorInputMapping::nextPinchRadius(100, 0.5), 150);
    EXPECT_DOUBLE_EQ(MirrorInputMapping::nextPinchRadius(100, -1), 8);
    EXPECT_DOUBLE_EQ(MirrorInputMapping::nextPinchRadius(100, -3), 8);

    const DevicePosition centre{540, 1200, 1080, 2400};
    // The radius loses its fraction before it is applied: 540 - 129 = 411 and 540 + 129 = 669.
    // Near an edge only the finger that would leave the screen is clamped, so the two are no
    // longer symmetric about the centre.
    EXPECT_EQ(MirrorInputMapping::pinchFingerXs(centre, 129.6), std::make_pair(411, 669));
    const DevicePosition nearRightEdge{1050, 10, 1080, 2400};
    EXPECT_EQ(MirrorInputMapping::pinchFingerXs(nearRightEdge, 129.6), std::make_pair(921, 1079));
    const DevicePosition nearLeftEdge{20, 10, 1080, 2400};
    EXPECT_EQ(MirrorInputMapping::pinchFingerXs(nearLeftEdge, 129.6), std::make_pair(0, 149));
}

} // namespace
