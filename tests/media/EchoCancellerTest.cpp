/*
 * Tests an echo canceller that takes played audio as a reference and stereo microphone packets,
 * and returns the cleaned mono mix in both channels, along with the tracker that decides when a
 * new delay estimate replaces the one in use. Seeded noise stands for both speech and playback, so
 * the true delay is known. Order matters: the first microphone packet anchors the two timelines,
 * and several tests send a single sample for that before they append any reference.
 */
#include "media/EchoCanceller.h"
#include "media/PcmFormat.h"
#include "support/WhiteNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// 10 ms at 48 kHz, counted in samples of one channel.
constexpr int block = 480;

// Interleaves the channels at four bytes a frame. The loop writes each byte, so the buffer need
// not be cleared first; right must be at least as long as left.
QByteArray stereo(const std::vector<int16_t> &left, const std::vector<int16_t> &right)
{
    QByteArray pcm(left.size() * 4, Qt::Uninitialized);
    for (size_t i = 0; i < left.size(); ++i) {
        PcmFormat::setSampleAt(pcm, i * 2, left[i]);
        PcmFormat::setSampleAt(pcm, i * 2 + 1, right[i]);
    }
    return pcm;
}

QByteArray monoAsStereo(const std::vector<int16_t> &mono)
{
    return stereo(mono, mono);
}

// The output expected when nothing is cancelled. Dividing the sum by 65536 gives the mean of both
// channels on a scale of one, so 32767 in both gives 32766, and 1000 with -1000 gives 0. The tests
// compare with it exactly.
int16_t passthrough(int left, int right)
{
    return PcmFormat::toSample(static_cast<float>(left + right) * (1.0f / 65536.0f) * 32767.0f);
}

double energy(const QByteArray &pcm)
{
    double sum = 0;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        sum += std::pow(PcmFormat::sampleAt(pcm, i), 2);
    return sum;
}

// A room echo: the microphone hears the reference echoDelay samples late at half level,
// plus a little noise of its own. The reference ran for preRoll samples before the
// phone's first microphone packet, as when the tap starts before the phone streams.
struct EchoScene {
    int64_t echoDelay = 4800;
    int64_t preRoll = 0;
    // Eight seconds have to cover the pre-roll and the run: 96000 + 5 * 48000 = 336000 of 384000
    // samples.
    std::vector<float> played = whiteNoise(48000 * 8, 0.3f, 11);
    std::vector<float> microphoneNoise = whiteNoise(48000 * 8, 0.001f, 12);

    int16_t microphoneSample(int64_t n) const
    {
        // With no pre-roll and a delay of 4800, samples 0 to 4799 carry only the microphone's
        // noise, and sample 4800 hears the first one played.
        const int64_t source = preRoll + n - echoDelay;
        const float echo = source >= 0 ? 0.5f * played[source] : 0.0f;
        return static_cast<int16_t>((echo + microphoneNoise[n]) * 32768.0f);
    }
};

struct Residual {
    double microphone = 0;
    double output = 0;
};

// Runs seconds of the scene in 10 ms steps and measures the last second.
Residual runScene(EchoCanceller &canceller, const EchoScene &scene, int seconds)
{
    canceller.appendReference(std::span(scene.played).first(scene.preRoll));
    Residual residual;
    const int blocks = seconds * 100;
    for (int b = 0; b < blocks; ++b) {
        // The reference of a block goes in before the microphone packet of the same time.
        canceller.appendReference(std::span(scene.played).subspan(scene.preRoll + b * block, block));
        std::vector<int16_t> mono(block);
        for (int i = 0; i < block; ++i)
            mono[i] = scene.microphoneSample(int64_t(b) * block + i);
        const QByteArray input = monoAsStereo(mono);
        const QByteArray output = canceller.process(input);
        // Only the last 100 blocks count, after the canceller has had time to find the delay and
        // adapt. In a run of 5 seconds these are blocks 400 to 499.
        if (b >= blocks - 100) {
            residual.microphone += energy(input);
            residual.output += energy(output);
        }
    }
    return residual;
}

} // namespace

TEST(EchoCanceller, buffersShorterThanOneFrameComeBackUnchanged)
{
    EchoCanceller canceller(-1);
    const QByteArray threeBytes("\x01\x02\x03", 3);
    EXPECT_EQ(canceller.process(threeBytes), threeBytes);

    const QByteArray sixBytes = QByteArray("\x10\x00\x30\x00\x7f\x7f", 6);
    const QByteArray out = canceller.process(sixBytes);
    // Six bytes hold one whole frame of four. The two left over are dropped, not passed on.
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(PcmFormat::sampleAt(out, 0), PcmFormat::sampleAt(out, 1));
    EXPECT_EQ(PcmFormat::sampleAt(out, 0), passthrough(0x10, 0x30));
}

TEST(EchoCanceller, withoutReferenceOrSeedTheOutputIsTheScaledMonoMix)
{
    EchoCanceller canceller(-1);
    // The pairs cover both ends of the range, where the mix must not overflow, and channels that
    // cancel out or differ in sign.
    const std::vector<int16_t> left{0, 1, -1, 32767, -32768, 1000, -1234, 32767};
    const std::vector<int16_t> right{0, 1, -2, 32767, -32768, -1000, 4321, -32768};
    const QByteArray out = canceller.process(stereo(left, right));
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(PcmFormat::sampleAt(out, i * 2), passthrough(left[i], right[i])) << i;
        EXPECT_EQ(PcmFormat::sampleAt(out, i * 2 + 1), passthrough(left[i], right[i])) << i;
    }
}

// With the seed 480 the window of sample n is reference n-2015 ... n-480: sample 2015
// is the first one the filter sees, so 2016 is the first one it changes.
TEST(EchoCanceller, seededDelayArmsTheFilterOnceTheWholeWindowIsThere)
{
    EchoCanceller canceller(480);
    const std::vector<float> played = whiteNoise(4000, 0.3f, 3);
    std::vector<int16_t> heard(4000, 0);
    for (int n = 480; n < 4000; ++n)
        heard[n] = static_cast<int16_t>(0.5f * played[n - 480] * 32768.0f);

    // One sample anchors the timelines first, so the reference appended next counts from its
    // sample 0 and is not dropped.
    canceller.process(monoAsStereo({heard[0]}));
    canceller.appendReference(std::span(played).subspan(0));
    // One sample a call shows the exact sample where the filter begins to act. The window holds
    // 2015 - 480 + 1 = 1536 references.
    for (int n = 1; n < 4000; ++n) {
        const int16_t out = PcmFormat::sampleAt(canceller.process(monoAsStereo({heard[n]})), 0);
        if (n <= 2015) {
            ASSERT_EQ(out, passthrough(heard[n], heard[n])) << n;
        } else if (n == 2016) {
            EXPECT_NE(out, passthrough(heard[n], heard[n]));
        }
    }
}

TEST(EchoCanceller, silentReferenceLeavesTheMicrophoneUntouched)
{
    EchoCanceller canceller(480);
    canceller.process(monoAsStereo({0}));
    canceller.appendReference(std::vector<float>(48000, 0.0f));
    const std::vector<float> voice = whiteNoise(20000, 0.4f, 5);
    // Sample 0 was spent on anchoring, so the blocks start at 1, and a last partial block is left
    // out.
    for (int start = 1; start + block <= 20000; start += block) {
        std::vector<int16_t> mono(block);
        for (int i = 0; i < block; ++i)
            mono[i] = static_cast<int16_t>(voice[start + i] * 32768.0f);
        const QByteArray out = canceller.process(monoAsStereo(mono));
        for (int i = 0; i < block; ++i)
            ASSERT_EQ(PcmFormat::sampleAt(out, i * 2), passthrough(mono[i], mono[i]));
    }
}

class EchoConvergence : public testing::TestWithParam<int64_t>
{
};

// The reference starting seconds before the microphone must not push the delay negative.
// The reference that came with the first microphone block is dropped when the timelines
// are anchored, so the canceller sees the echo one block later than the room makes it.
TEST_P(EchoConvergence, findsTheEchoDelayAndRemovesAtLeast15dB)
{
    EchoScene scene;
    scene.preRoll = GetParam();
    EchoCanceller canceller(-1);
    const Residual residual = runScene(canceller, scene, 5);
    // The first 480 reference samples are dropped, so played[480] becomes reference 0. The room
    // returns it at microphone sample 480 + 4800 = 5280, the delay expected here.
    EXPECT_NEAR(canceller.delay(), scene.echoDelay + block, 4);
    // At -15 dB the output keeps about 3 percent of the microphone's energy.
    EXPECT_LT(10 * std::log10(residual.output / residual.microphone), -15.0);
}

// The reference starts together with the microphone, or two seconds ahead of it.
INSTANTIATE_TEST_SUITE_P(ReferencePreRoll, EchoConvergence, testing::Values(0, 96000));

TEST(EchoCanceller, tooLittleReferenceHistoryGivesNoEstimate)
{
    EchoScene scene;
    scene.echoDelay = 800;
    EchoCanceller canceller(-1);
    canceller.process(monoAsStereo({0}));
    // The microphone runs for 72000 samples but the reference stops at 8192, so even an echo as
    // short as 800 must stay unreported.
    canceller.appendReference(std::span(scene.played).first(8192));
    for (int b = 0; b < 150; ++b) {
        std::vector<int16_t> mono(block);
        for (int i = 0; i < block; ++i)
            mono[i] = scene.microphoneSample(1 + int64_t(b) * block + i);
        canceller.process(monoAsStereo(mono));
    }
    EXPECT_EQ(canceller.delay(), -1);
}

TEST(EchoDelayTracker, estimateSequences)
{
    struct Step {
        int64_t estimate;
        bool restarts;
        int64_t delayAfter;
    };
    struct Case {
        const char *name;
        int64_t kept;
        std::vector<Step> steps;
    };
    // An estimate near the current delay changes nothing, and a far one needs a second near it
    // before it is adopted. In the fourth case 2050 clears the hits but not the candidate's value:
    // 12010 counts as a first hit again, 12020 as the second, and the delay adopted is still
    // 12000.
    const std::vector<Case> cases{
        {"first estimate adopted at once", -1, {{3000, true, 3000}, {3100, false, 3000}}},
        {"seed below 1 is unknown", 0, {{700, true, 700}}},
        {"candidate, adopt the first of the pair, confirm", 2000,
         {{12000, false, 2000}, {12100, true, 12000}, {12050, false, 12000}}},
        {"confirming the current delay clears the hits", 2000,
         {{12000, false, 2000}, {2050, false, 2000}, {12010, false, 2000}, {12020, true, 12000}}},
        {"a far estimate replaces the candidate", 2000,
         {{12000, false, 2000}, {20000, false, 2000}, {20100, true, 20000}}},
    };
    for (const Case &c : cases) {
        // Each case gets a new tracker, while its steps share one, since the outcome depends on
        // the estimates before.
        EchoDelayTracker tracker(c.kept);
        for (const Step &step : c.steps) {
            EXPECT_EQ(tracker.offer(step.estimate), step.restarts) << c.name << " @" << step.estimate;
            EXPECT_EQ(tracker.delay(), step.delayAfter) << c.name << " @" << step.estimate;
        }
    }
}
