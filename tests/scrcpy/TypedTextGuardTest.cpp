/*
 * Checks how long the guard remembers a recorded text and which texts count as equal. The guard
 * asks a clock that the tests move by hand, so ages are exact and nothing sleeps.
 */
#include "scrcpy/TypedTextGuard.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The guard's clock reads this object's own field through the captured pointer, so a fixture must
// not be copied or moved.
struct GuardWithClock {
    std::chrono::system_clock::time_point now{std::chrono::system_clock::now()};
    TypedTextGuard guard{[this] { return now; }};
};

} // namespace

TEST(TypedTextGuard, ForgetsTextsAfterThreeSeconds)
{
    GuardWithClock fixture;
    fixture.guard.record("안녕");
    fixture.now += 2900ms;
    EXPECT_TRUE(fixture.guard.contains("안녕"));
    fixture.now += 100ms;
    EXPECT_TRUE(fixture.guard.contains("안녕")) << "exactly 3.0 s old stays";
    fixture.now += 100ms;
    EXPECT_FALSE(fixture.guard.contains("안녕"));
    // Back at an age of 2.9 s the text would match again if it were still stored.
    fixture.now -= 200ms;
    EXPECT_FALSE(fixture.guard.contains("안녕")) << "the expired entry was removed";
}

TEST(TypedTextGuard, KeepsDuplicatesApartAndFoundEntriesInPlace)
{
    GuardWithClock fixture;
    fixture.guard.record("é");
    fixture.now += 2s;
    fixture.guard.record("é");
    // The entries are now 3.5 s and 1.5 s old, so only the second can match. Looking it up twice
    // shows that a match does not use it up; 1.6 s later it is 3.1 s old and gone.
    fixture.now += 1500ms;
    EXPECT_TRUE(fixture.guard.contains("é"));
    EXPECT_TRUE(fixture.guard.contains("é"));
    fixture.now += 1600ms;
    EXPECT_FALSE(fixture.guard.contains("é"));
}

TEST(TypedTextGuard, ComparesCanonicallyButNotCaseInsensitively)
{
    GuardWithClock fixture;
    fixture.guard.record(QString::fromUtf8("Cafe\xCC\x81")); // e + combining acute
    EXPECT_TRUE(fixture.guard.contains(QString::fromUtf8("Caf\xC3\xA9")));
    EXPECT_FALSE(fixture.guard.contains(QString::fromUtf8("CAF\xC3\x89")));
    EXPECT_FALSE(fixture.guard.contains(""));
}
