/*
 * These tests check how blocks of interleaved floats become 48 kHz mono, and how the tap words its
 * errors. Channel mixing uses a new converter for each case, while the resampling test keeps one
 * converter across all blocks because its position between samples must carry over.
 */
#include "media/TapBlockConverter.h"
#include "media/SystemAudioTap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(TapBlockConverter, mixesChannelsDownToMono)
{
    struct Case {
        std::vector<float> interleaved;
        uint32_t channels;
        std::vector<float> mono;
    };
    // Channels are averaged and incomplete frames dropped: five samples in three channels give
    // only (0.3 + 0.6 + 0.9) / 3 = 0.6. Zero channels are treated as mono.
    const std::vector<Case> cases{
        {{0.5f, -0.25f, 0.125f}, 1, {0.5f, -0.25f, 0.125f}},
        {{0.5f, 0.25f, -1.0f, 1.0f}, 2, {0.375f, 0.0f}},
        {{0.3f, 0.6f, 0.9f, 0.1f, 0.2f}, 3, {0.6f}},
        {{0.4f, 0.2f}, 0, {0.4f, 0.2f}},
        {{0.4f, 0.2f}, 4, {}},
        {{}, 2, {}},
    };
    for (const Case &c : cases) {
        TapBlockConverter converter;
        const auto out = converter.convert(c.interleaved, c.channels, 48000.0);
        ASSERT_EQ(out.size(), c.mono.size()) << c.channels;
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_FLOAT_EQ(out[i], c.mono[i]);
    }
}

TEST(TapBlockConverter, passesFortyEightKilohertzThroughUnchangedInLength)
{
    TapBlockConverter converter;
    const std::vector<float> block(1024, 0.5f);
    EXPECT_EQ(converter.convert(block, 1, 48000.0).size(), 1024u);
    // A rate of 0 leaves the length unchanged, as 48 kHz does.
    EXPECT_EQ(converter.convert(block, 1, 0.0).size(), 1024u);
}

// A rising ramp at 44.1 kHz must come out rising across block borders, about 480 samples
// per 441-frame block, totalling 48000/44100 of the input.
TEST(TapBlockConverter, resamples44100WithACarriedPhase)
{
    TapBlockConverter converter;
    size_t total = 0;
    float previous = -1.0f;
    for (int block = 0; block < 1000; ++block) {
        std::vector<float> ramp(441);
        for (int i = 0; i < 441; ++i)
            ramp[i] = (block * 441 + i) * 1e-6f;
        const auto out = converter.convert(ramp, 1, 44100.0);
        EXPECT_NEAR(double(out.size()), 480.0, 1.0);
        for (float sample : out) {
            ASSERT_GE(sample, previous) << block;
            previous = sample;
        }
        total += out.size();
    }
    // The total may be off by one sample over 1000 blocks, so rounding must not add up from block
    // to block: 441000 samples become 480000.
    EXPECT_NEAR(double(total), 441000.0 * 48000.0 / 44100.0, 1.0);
}

TEST(SystemAudioTap, errorTextsAndRepeatedStops)
{
    using Case = SystemAudioTap::TapError::Case;
    EXPECT_EQ((SystemAudioTap::TapError{Case::createTap, -2}.description()), "createTap(-2)");
    // A status of 0 is still printed; only an error made without a status omits the parentheses.
    EXPECT_EQ((SystemAudioTap::TapError{Case::start, 0}.description()), "start(0)");
    EXPECT_EQ((SystemAudioTap::TapError{Case::noOutputDevice}.description()), "noOutputDevice");
    SystemAudioTap tap;
    tap.stop();
    tap.stop();
    EXPECT_FALSE(tap.isRunning());
}
