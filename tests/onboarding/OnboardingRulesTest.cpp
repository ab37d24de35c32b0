/*
 * Checks two rules of WelcomeSupport without opening a window: the phase worked out from a clock
 * reading in seconds, and the stored flag that lets the first showing be claimed once.
 */
#include "onboarding/WelcomeSupport.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

struct PhaseCase
{
    double seconds;
    int phase;
};

TEST(ConnectionMarkLink, StepsEveryThreeTenthsOfASecondAndStartsAgainAfterSix)
{
    // 0.61 / 0.3 is a little over 2, giving phase 2; 1.8 / 0.3 is 6, which wraps to 0.
    const PhaseCase cases[] = {
        {0.0, 0}, {0.29, 0}, {0.3, 1}, {0.61, 2}, {1.5, 5}, {1.8, 0}, {1.81, 0}, {2.1, 1},
        // A clock of today's size keeps the same rhythm.
        {818'000'000.0, int(static_cast<long long>(818'000'000.0 / 0.3) % 6)},
    };
    for (const PhaseCase &c : cases)
        EXPECT_EQ(WelcomeSupport::linkPhase(c.seconds), c.phase) << c.seconds;
}

TEST(WelcomeFirstShowing, IsClaimedOncePerUserAndStored)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.remove(WelcomeSupport::guideShownKey);
    WelcomeSupport support;
    EXPECT_TRUE(support.claimFirstShowing());
    // Written at once, before any guide opens.
    EXPECT_TRUE(defaults.storedValue(WelcomeSupport::guideShownKey).toBool());
    EXPECT_FALSE(support.claimFirstShowing());
    // A fresh object is refused too, so the claim lives in the defaults and not in the instance.
    EXPECT_FALSE(WelcomeSupport().claimFirstShowing());
}

} // namespace
