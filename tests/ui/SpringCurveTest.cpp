/*
 * Checks a spring curve, built from a response time and a damping ratio, that rises from 0 towards
 * a target of 1. valueAt() takes seconds while the duration is in milliseconds, hence the
 * divisions by 1000. The tests go from the shape of the curve to the easing curve made from it and
 * then to the exact duration.
 */
#include "ui/SpringCurve.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SpringCurveTest, CriticallyDampedSpringRisesWithoutOvershoot)
{
    const SpringCurve snap(0.25, 1.0);
    double previous = 0;
    for (int millisecond = 0; millisecond <= snap.durationMilliseconds(); millisecond += 5) {
        const double value = snap.valueAt(millisecond / 1000.0);
        // The slack of 1e-12 absorbs rounding between nearly equal neighbours close to the target;
        // the upper limit has no slack.
        EXPECT_GE(value, previous - 1e-12);
        EXPECT_LE(value, 1.0);
        previous = value;
    }
    EXPECT_NEAR(snap.valueAt(snap.durationMilliseconds() / 1000.0), 1.0, 0.001);
}

TEST(SpringCurveTest, UnderDampedSpringOvershootsThenSettles)
{
    const SpringCurve navigation(0.3, 0.75);
    // For damping 0.75 the formula below gives about 0.028, so the peak should be near 1.028.
    // Sampling each millisecond can miss the exact top, which the 0.002 tolerance covers.
    double peak = 0;
    for (int millisecond = 0; millisecond < 1000; ++millisecond)
        peak = std::max(peak, navigation.valueAt(millisecond / 1000.0));
    // Overshoot of a damped oscillator: exp(-pi * zeta / sqrt(1 - zeta^2)).
    EXPECT_NEAR(peak - 1.0, std::exp(-M_PI * 0.75 / std::sqrt(1 - 0.75 * 0.75)), 0.002);
    EXPECT_GT(navigation.durationMilliseconds(), 300);
    EXPECT_LT(navigation.durationMilliseconds(), 1000);
}

TEST(SpringCurveTest, EasingCurveFollowsTheSpringOverItsDuration)
{
    for (const auto &[response, damping] : {std::pair{0.15, 0.85}, {0.3, 0.75}, {0.25, 1.0}, {0.38, 0.82}}) {
        const SpringCurve spring(response, damping);
        const QEasingCurve easing = spring.easingCurve();
        const double duration = spring.durationMilliseconds() / 1000.0;
        // Adding 0.05 repeatedly collects rounding errors and need not land on 1.0, so the end
        // point has its own check after the loop.
        for (double progress = 0; progress <= 1.0; progress += 0.05)
            EXPECT_NEAR(easing.valueForProgress(progress), spring.valueAt(progress * duration), 0.01)
                << response << " " << damping << " at " << progress;
        // The easing must end exactly on the target, although the spring itself may still be a
        // fraction off at that time.
        EXPECT_DOUBLE_EQ(easing.valueForProgress(1.0), 1.0);
    }
}

// The duration is the moment after which the spring never leaves 0.1 % of its target again,
// checked against every millisecond of the first ten seconds.
TEST(SpringCurveTest, DurationEndsAtTheLastMillisecondOutsideTheTolerance)
{
    // The pairs cover damping below, at and above 1, and none at all. If a spring is still outside
    // at 10000, the last millisecond scanned, the expected duration is 10001.
    for (const auto &[response, damping] : {std::pair{0.15, 0.85}, {0.3, 0.75}, {0.3, 0.5}, {0.08, 1.0}, {0.25, 1.0},
                                            {0.35, 1.0}, {0.2, 1.6}, {0.6, 0.85}, {2.0, 0.05}, {1.0, 0.0}}) {
        const SpringCurve spring(response, damping);
        int lastUnsettled = 0;
        for (int millisecond = 0; millisecond <= 10000; ++millisecond) {
            // Overwriting keeps the last time outside. The first time inside would be too early,
            // since an oscillating spring crosses the target and leaves the tolerance again.
            if (std::abs(1.0 - spring.valueAt(millisecond / 1000.0)) > 0.001)
                lastUnsettled = millisecond;
        }
        EXPECT_EQ(spring.durationMilliseconds(), lastUnsettled + 1) << response << " " << damping;
    }
}
