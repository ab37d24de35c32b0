/*
 * Checks that a reachable daemon with no default sink makes the tap's start fail with its own
 * error.
 */
#include "media/SystemAudioTap.h"
#include "media/pipewire/PipeWireRegistry.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// A daemon without a session manager has no default output to tap.
TEST(PipeWireWithoutSink, tapReportsNoOutputDevice)
{
    ASSERT_TRUE(TestEnvironment::useFixtureEnvironment("pipewire-bare")) << "pipewire-bare fixture not running";
    const auto sink = PipeWireRegistry::defaultSinkName();
    // The outer result fails only if the lookup failed; an empty inner value means there is no
    // sink.
    ASSERT_TRUE(sink) << sink.error().toStdString();
    EXPECT_FALSE(sink->has_value());

    SystemAudioTap tap;
    const auto started = tap.start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().description(), "noOutputDevice");
    EXPECT_FALSE(tap.isRunning());
    tap.stop();
}
