/*
 * These tests run the real RNNoise denoiser on generated noise and synthesized speech, and judge
 * it by energy and voice probability instead of exact output. A shared helper passes whole frames
 * through a new instance and totals the figures once it has settled. The speech comes from
 * external programs, so espeak-ng and sox must be installed. The last test compares two instances
 * directly.
 */
#include "media/DenormalMode.h"
#include "media/RnnoiseSuppressor.h"
#include "support/WhiteNoise.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int frameSize = NoiseSuppressor::frameSize;

// The denoiser runs on the audio worker, which flushes denormals; its quality is judged so.
class DenormalsFlushed : public testing::Environment
{
public:
    void SetUp() override { DenormalMode::setFlushToZero(true); }
    void TearDown() override { DenormalMode::setFlushToZero(false); }
};
// Initializing this at namespace scope registers the environment before the tests run. GoogleTest
// takes ownership of the object, so it must not be deleted here.
const testing::Environment *const denormalsFlushed = testing::AddGlobalTestEnvironment(new DenormalsFlushed);

// Spoken English text from espeak-ng, resampled by sox to 48 kHz mono floats.
std::vector<float> spokenPhrase()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("speech.wav");
    const QString raw = dir.filePath("speech.f32");
    // If either program fails, the result is empty, which the caller's size check turns into a
    // test failure.
    if (QProcess::execute("espeak-ng", {"-w", wav, "-s", "150",
                                        "The quick brown fox jumps over the lazy dog near the river bank"}) != 0
        || QProcess::execute("sox", {wav, "-r", "48000", "-e", "floating-point", "-b", "32", "-c", "1",
                                     "-t", "raw", raw}) != 0)
        return {};
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    // RNNoise works on floats in the 16-bit range, so samples between -1 and 1 are scaled up.
    for (float &sample : samples)
        sample *= 32768.0f;
    return samples;
}

struct Outcome {
    double inputEnergy = 0;
    double outputEnergy = 0;
    double meanVoiceProbability = 0;
};

// Runs whole frames through a fresh denoiser, skipping the first second while it settles.
Outcome denoise(const std::vector<float> &input)
{
    RnnoiseSuppressor suppressor;
    EXPECT_TRUE(suppressor.isAvailable());
    Outcome outcome;
    std::array<float, frameSize> out{};
    // The integer division drops an incomplete last frame, which keeps every span below inside the
    // input.
    const int frames = static_cast<int>(input.size()) / frameSize;
    int counted = 0;
    for (int frame = 0; frame < frames; ++frame) {
        std::span<const float, frameSize> in(input.data() + frame * frameSize, frameSize);
        const float probability = suppressor.processFrame(out, in);
        // Skipped frames have already gone through the denoiser, so its state adapts although they
        // are not counted.
        if (frame < 100)
            continue;
        for (int i = 0; i < frameSize; ++i) {
            outcome.inputEnergy += double(in[i]) * in[i];
            outcome.outputEnergy += double(out[i]) * out[i];
        }
        outcome.meanVoiceProbability += probability;
        ++counted;
    }
    // Input of 100 frames or fewer counts nothing; dividing by at least 1 then gives 0 instead of
    // NaN.
    outcome.meanVoiceProbability /= std::max(counted, 1);
    return outcome;
}

} // namespace

TEST(RnnoiseSuppressor, noiseOnlyInputLosesMostOfItsEnergy)
{
    const Outcome outcome = denoise(whiteNoise(48000 * 4, 3000.0f, 7));
    // A tenth of the energy is a reduction of at least 10 dB.
    EXPECT_LT(outcome.outputEnergy, outcome.inputEnergy * 0.1);
}

TEST(RnnoiseSuppressor, speechIsRatedFarMoreLikelyVoiceThanNoise)
{
    std::vector<float> speech = spokenPhrase();
    ASSERT_GT(speech.size(), 48000u) << "espeak-ng or sox failed";
    // One second of silence first so the settling second is not the speech itself.
    speech.insert(speech.begin(), 48000, 0.0f);
    const Outcome spoken = denoise(speech);
    // Noise of the same length gives both averages the same number of frames.
    const Outcome noise = denoise(whiteNoise(speech.size(), 3000.0f, 7));
    EXPECT_GT(spoken.meanVoiceProbability, noise.meanVoiceProbability + 0.2);
}

TEST(RnnoiseSuppressor, separateInstancesKeepSeparateState)
{
    RnnoiseSuppressor first;
    RnnoiseSuppressor second;
    const std::vector<float> noise = whiteNoise(frameSize * 50, 3000.0f, 7);
    std::array<float, frameSize> firstOut{};
    std::array<float, frameSize> secondOut{};
    for (int frame = 0; frame < 50; ++frame) {
        std::span<const float, frameSize> in(noise.data() + frame * frameSize, frameSize);
        first.processFrame(firstOut, in);
        // The calls alternate on the same input, so state shared between the instances would
        // advance twice per frame and could make the outputs differ.
        second.processFrame(secondOut, in);
        ASSERT_EQ(firstOut, secondOut);
    }
}
