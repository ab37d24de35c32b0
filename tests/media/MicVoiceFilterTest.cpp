/*
 * These tests feed synthetic stereo PCM through a voice filter and check both the samples that
 * come out and the gains and notches it reports. Each filter test builds its own filter around a
 * scripted suppressor, so the voice probability is chosen by the test and the denoiser leaves the
 * sound alone. Tones are sent in 480-frame packets with a running offset, because filter state
 * carries over from one call to the next. The notch bank, the biquad coefficients and the soft
 * clipper are also tested directly.
 */
#include "media/MicVoiceFilter.h"
#include "media/PcmFormat.h"
#include "ScriptedSuppressor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

// The suppressor keeps references to the first two members, so they are declared before the filter
// and outlive it. Changing `probability` therefore affects the next processed frame.
struct FilterUnderTest {
    int calls = 0;
    float probability = 1.0f;
    MicVoiceFilter filter{std::make_unique<ScriptedSuppressor>(calls, probability)};
};

// Each frame is 4 bytes, a 16-bit sample for each of two channels. `offset` lets consecutive
// packets continue one signal without a phase jump.
QByteArray monoSignal(qsizetype frames, const std::function<float(qsizetype)> &signal, qsizetype offset = 0)
{
    QByteArray pcm(frames * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < frames; ++i)
        PcmFormat::setMonoFrame(pcm, i, PcmFormat::toSample(signal(offset + i) * 32768.0f));
    return pcm;
}

std::function<float(qsizetype)> tone(float hz, float amplitude, float growthPerHop = 1.0f)
{
    return [=](qsizetype i) {
        // The envelope is multiplied by `growthPerHop` every 512 samples: 0.02 with a growth of 2
        // becomes 0.04 at sample 512 and 0.08 at 1024. The 0.9 cap below keeps a growing tone
        // under full scale.
        const float envelope = amplitude * std::pow(growthPerHop, i / 512.0f);
        return std::min(envelope, 0.9f) * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / 48000.0f);
    };
}

// Feeds the signal in 10 ms packets; returns the analysis frame at which the first
// notch appeared, or -1.
int64_t analysisFrameOfFirstNotch(FilterUnderTest &under, const std::function<float(qsizetype)> &signal,
                                  int packets)
{
    for (int p = 0; p < packets; ++p) {
        under.filter.process(monoSignal(480, signal, p * 480));
        if (!under.filter.notchBank().notches().empty())
            return under.filter.frameCount();
    }
    return -1;
}

bool allSilent(const QByteArray &pcm)
{
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        if (PcmFormat::sampleAt(pcm, i) != 0)
            return false;
    return true;
}

} // namespace

TEST(MicVoiceFilter, shortBuffersAndPartialFrames)
{
    FilterUnderTest under;
    const QByteArray twoBytes("\x01\x02", 2);
    EXPECT_EQ(under.filter.process(twoBytes), twoBytes);
    // Six bytes hold one whole frame and half of another. The half is dropped, leaving 4 bytes
    // with the same mono value in both channels.
    const QByteArray out = under.filter.process(QByteArray("\x10\x00\x30\x00\x7f\x7f", 6));
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(PcmFormat::sampleAt(out, 0), PcmFormat::sampleAt(out, 1));
}

TEST(MicVoiceFilter, outputStartsSilentUntilTheFirstFrameIsGathered)
{
    FilterUnderTest under;
    const auto loud = tone(700.0f, 0.5f);
    const QByteArray first = under.filter.process(monoSignal(479, loud));
    EXPECT_EQ(first.size(), 479 * 4);
    EXPECT_TRUE(allSilent(first));
    EXPECT_EQ(under.calls, 0);
    // The 480th frame completes the first block, so the suppressor runs for the first time. Sound
    // is expected from the following packet.
    under.filter.process(monoSignal(1, loud, 479));
    EXPECT_EQ(under.calls, 1);
    EXPECT_FALSE(allSilent(under.filter.process(monoSignal(480, loud, 480))));
}

TEST(MicVoiceFilter, oppositeChannelsCancelInTheMonoMix)
{
    FilterUnderTest under;
    QByteArray pcm(4800 * 4, Qt::Uninitialized);
    for (int i = 0; i < 4800; ++i) {
        // An amplitude of 20000 leaves room to negate each value within 16 bits, so left plus
        // right is exactly zero.
        const auto value = static_cast<int16_t>(20000 * std::sin(i * 0.05));
        PcmFormat::setSampleAt(pcm, i * 2, value);
        PcmFormat::setSampleAt(pcm, i * 2 + 1, static_cast<int16_t>(-value));
    }
    EXPECT_TRUE(allSilent(under.filter.process(pcm)));
}

TEST(MicVoiceFilter, highPassAndNotchCoefficients)
{
    const Biquad highPass = Biquad::highPass(90.0f, 0.707f, 48000.0f);
    EXPECT_NEAR(highPass.b0, 0.99170303f, 1e-6);
    EXPECT_NEAR(highPass.b1, -1.98340607f, 1e-6);
    EXPECT_NEAR(highPass.b2, 0.99170303f, 1e-6);
    EXPECT_NEAR(highPass.a1, -1.98333728f, 1e-6);
    EXPECT_NEAR(highPass.a2, 0.98347479f, 1e-6);
    const Biquad notch = Biquad::notch(1000.0f);
    EXPECT_NEAR(notch.b0, 0.99459088f, 1e-6);
    EXPECT_NEAR(notch.b1, -1.97216403f, 1e-6);
    EXPECT_EQ(notch.a1, notch.b1);
    EXPECT_NEAR(notch.a2, 0.98918170f, 1e-6);
}

TEST(MicVoiceFilter, softClipStaysWithinFullScale)
{
    EXPECT_EQ(PcmFormat::toSample(MicVoiceFilter::softClip(2.0f) * 32767.0f), 32767);
    // The product is 16383.5 and 16383 is expected, so the fraction is dropped.
    EXPECT_EQ(PcmFormat::toSample(MicVoiceFilter::softClip(0.5f) * 32767.0f), 16383);
    // At 0.9 the input must still pass through exactly; bending starts only beyond it.
    EXPECT_EQ(MicVoiceFilter::softClip(-0.9f), -0.9f);
    for (float z : {0.95f, 1.5f, 10.0f, 1000.0f}) {
        EXPECT_LE(MicVoiceFilter::softClip(z), 1.0f) << z;
        EXPECT_GT(MicVoiceFilter::softClip(z), 0.9f) << z;
        EXPECT_EQ(MicVoiceFilter::softClip(-z), -MicVoiceFilter::softClip(z)) << z;
    }
}

TEST(MicVoiceFilter, voiceGainFallsSlowlyAndRisesFast)
{
    FilterUnderTest under;
    const auto quiet = [](qsizetype) { return 0.0f; };
    under.probability = 0.1f;
    for (int p = 0; p < 100; ++p)
        under.filter.process(monoSignal(480, quiet));
    // Each packet keeps 0.983 of the distance to the 0.45 floor. Starting from 1, 100 packets
    // leave about 0.45 + 0.55 * 0.18 = 0.549.
    EXPECT_NEAR(under.filter.vadGain(), 0.45 + 0.55 * std::pow(0.983, 100), 1e-3);
    const float before = under.filter.vadGain();
    under.probability = 0.9f;
    under.filter.process(monoSignal(480, quiet));
    // A single voiced frame closes 70% of the gap to 1, taking about 0.549 to 0.865.
    EXPECT_NEAR(under.filter.vadGain(), before * 0.3f + 0.7f, 1e-5);
}

TEST(MicVoiceFilter, automaticGainLiftsQuietSpeechAndHoldsInSilence)
{
    FilterUnderTest under;
    std::mt19937 generator(1);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    const auto quietVoice = [&](qsizetype) { return noise(generator); };
    for (int p = 0; p < 300; ++p)
        under.filter.process(monoSignal(480, quietVoice));
    const float lifted = under.filter.agcGain();
    EXPECT_GT(lifted, 1.05f);
    // Silence runs first so that the gain can settle; after that it must not move at all, hence
    // the exact comparison.
    for (int p = 0; p < 300; ++p)
        under.filter.process(monoSignal(480, [](qsizetype) { return 0.0f; }));
    const float held = under.filter.agcGain();
    for (int p = 0; p < 100; ++p)
        under.filter.process(monoSignal(480, [](qsizetype) { return 0.0f; }));
    EXPECT_EQ(under.filter.agcGain(), held);

    const auto loud = tone(300.0f, 0.8f);
    for (int p = 0; p < 300; ++p)
        under.filter.process(monoSignal(480, loud, p * 480));
    EXPECT_LT(under.filter.agcGain(), lifted);
}

TEST(MicVoiceFilter, steadyToneGetsItsNotchAfterEightAnalysisFrames)
{
    FilterUnderTest under;
    // 46.875 is 48000 / 1024, so the tone is a whole multiple of that step, 1875 Hz, and the
    // reported frequency can be compared closely.
    const float hz = 40 * 46.875f;
    EXPECT_EQ(analysisFrameOfFirstNotch(under, tone(hz, 0.1f), 40), 8);
    ASSERT_EQ(under.filter.notchBank().notches().size(), 1u);
    EXPECT_FLOAT_EQ(under.filter.notchBank().notches()[0].freq, hz);
}

TEST(MicVoiceFilter, fastRisingToneGetsItsNotchOnTheSecondFrame)
{
    FilterUnderTest under;
    EXPECT_EQ(analysisFrameOfFirstNotch(under, tone(60 * 46.875f, 0.02f, 2.0f), 40), 2);
}

TEST(MicVoiceFilter, noNotchWhileTheFrameLevelIsAtOrBelowMinus50dB)
{
    FilterUnderTest below; // about -51 dB
    // A sine's RMS is its amplitude divided by the square root of 2, so 0.004 lies just under the
    // -50 dB gate and 0.005 just over it.
    EXPECT_EQ(analysisFrameOfFirstNotch(below, tone(40 * 46.875f, 0.004f), 100), -1);
    FilterUnderTest above; // about -49 dB
    EXPECT_EQ(analysisFrameOfFirstNotch(above, tone(40 * 46.875f, 0.005f), 100), 8);
}

TEST(NotchBank, mergesNearbyTonesReplacesTheStalestAndExpires)
{
    NotchBank bank;
    // Fills all eight slots with 500, 900 and so on up to 3300 Hz, last seen at 0 to 7.
    for (int i = 0; i < 8; ++i)
        bank.addNotch(500.0f + 400.0f * i, i);
    // 525 Hz is close enough to count as the 500 Hz notch: its time is refreshed but its frequency
    // stays.
    bank.addNotch(500.0f * 1.05f, 20);
    ASSERT_EQ(bank.notches().size(), 8u);
    EXPECT_EQ(bank.notches()[0].lastSeen, 20);
    EXPECT_EQ(bank.notches()[0].freq, 500.0f);

    // The refresh made slot 0 recent, so slot 1 (900 Hz, seen at 1) is now the stalest and gives
    // way.
    bank.addNotch(7000.0f, 21);
    ASSERT_EQ(bank.notches().size(), 8u);
    EXPECT_EQ(bank.notches()[1].freq, 7000.0f);
    EXPECT_EQ(bank.notches()[1].lastSeen, 21);

    // The 1300 Hz notch was seen at 2. It survives at an age of exactly `lifetime` and goes one
    // frame later, which moves 1700 Hz into index 2.
    bank.expire(2 + NotchBank::lifetime);
    EXPECT_EQ(bank.notches().size(), 8u);
    bank.expire(3 + NotchBank::lifetime);
    ASSERT_EQ(bank.notches().size(), 7u);
    EXPECT_EQ(bank.notches()[2].freq, 1700.0f);
}
