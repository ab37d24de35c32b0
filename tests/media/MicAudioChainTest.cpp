/*
 * Tests the chain that turns phone packets into monitor and virtual microphone output, and the
 * worker that runs it on a thread of its own. Outside microphone mode a packet goes to the monitor
 * alone and unchanged; in that mode gain, voice filter and echo canceller can act on it before
 * both outputs. Recorders and counting filters take the place of the real ends. With a worker, the
 * recorded packets are read only after stop().
 */
#include "media/EchoReferenceFeed.h"
#include "media/MicAudioChain.h"
#include "media/MicAudioWorker.h"
#include "media/PcmFormat.h"

#include "ScriptedSuppressor.h"
#include "support/DenormalProbe.h"
#include "support/WhiteNoise.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

struct Recorder {
    std::vector<QByteArray> monitor;
    std::vector<QByteArray> virtualMic;

    // The callbacks keep a pointer to the recorder, so it has to outlive the chain. The tests
    // declare it first for that.
    MicAudioChain::Outputs outputs()
    {
        return {[this](const QByteArray &pcm) { monitor.push_back(pcm); },
                [this](const QByteArray &pcm) { virtualMic.push_back(pcm); }};
    }
};

// Counts how many filters are built and how often their suppressors run. The factory refers to
// these counters, so this too must outlive the chain.
struct IdentityFilters {
    int calls = 0;
    int made = 0;
    float probability = 1.0f;

    MicAudioChain::FilterFactory factory()
    {
        return [this] {
            ++made;
            return std::make_unique<MicVoiceFilter>(std::make_unique<ScriptedSuppressor>(calls, probability));
        };
    }
};

QByteArray samples(const std::vector<int16_t> &values)
{
    QByteArray pcm(values.size() * 2, Qt::Uninitialized);
    for (size_t i = 0; i < values.size(); ++i)
        PcmFormat::setSampleAt(pcm, i, values[i]);
    return pcm;
}

} // namespace

TEST(MicAudioChain, gainIsLimitedAndTruncatedTowardZero)
{
    QByteArray pcm = samples({1000, 30000, -30000, 3, -3, 0});
    MicAudioChain::applyMicGain(pcm, 1.5f);
    // 30000 * 1.5 = 45000 is held at 32767. 3 * 1.5 = 4.5 becomes 4 and -4.5 becomes -4, where
    // rounding down would give -5.
    EXPECT_EQ(pcm, samples({1500, 32767, -32768, 4, -4, 0}));
    QByteArray halved = samples({3, -3, 32767});
    MicAudioChain::applyMicGain(halved, 0.5f);
    EXPECT_EQ(halved, samples({1, -1, 16383}));
}

TEST(MicAudioChain, withoutMicrophoneModeOnlyTheMonitorPlays)
{
    Recorder recorder;
    IdentityFilters filters;
    MicAudioChain chain(std::make_unique<EchoCanceller>(-1), nullptr, recorder.outputs(), filters.factory());
    const QByteArray packet = samples({100, 200, 300, 400});
    // The gain and the voice filter are both asked for, yet neither may act outside microphone
    // mode: the packet stays equal and no filter is built.
    chain.process(packet, {.isMicSource = false, .voiceFilterOn = true, .micGain = 2.0f});
    ASSERT_EQ(recorder.monitor.size(), 1u);
    EXPECT_EQ(recorder.monitor[0], packet);
    EXPECT_TRUE(recorder.virtualMic.empty());
    EXPECT_EQ(filters.made, 0);
}

TEST(MicAudioChain, gainAloneReachesMonitorAndVirtualMicrophone)
{
    Recorder recorder;
    IdentityFilters filters;
    // Both the canceller and the feed may be null; the chain then leaves echo cancelling out.
    MicAudioChain chain(nullptr, nullptr, recorder.outputs(), filters.factory());
    chain.process(samples({100, -200}), {.isMicSource = true, .voiceFilterOn = false, .micGain = 2.0f});
    ASSERT_EQ(recorder.virtualMic.size(), 1u);
    EXPECT_EQ(recorder.virtualMic[0], samples({200, -400}));
    EXPECT_EQ(recorder.monitor, recorder.virtualMic);
}

TEST(MicAudioChain, voiceFilterIsMadeOnceOnFirstUse)
{
    Recorder recorder;
    IdentityFilters filters;
    MicAudioChain chain(nullptr, nullptr, recorder.outputs(), filters.factory());
    const MicAudioChain::Settings filtered{.isMicSource = true, .voiceFilterOn = true};
    // Each packet is one 10 ms stereo block, so three packets make three suppressor calls on the
    // single filter kept between them.
    for (int i = 0; i < 3; ++i)
        chain.process(QByteArray(480 * 4, '\0'), filtered);
    EXPECT_EQ(filters.made, 1);
    EXPECT_EQ(filters.calls, 3);
    EXPECT_EQ(recorder.virtualMic.size(), 3u);
}

// The tap's samples, handed over through the feed, start a second before the phone's
// microphone, and the worker is a second behind when the microphone starts (held until 100
// packets have arrived, then kept at most that far behind, within the feed's capacity): each
// packet still meets the reference of its own time.
TEST(MicAudioChain, tapFeedReachesTheCancellerThroughTheWorker)
{
    constexpr int maxLagBlocks = 100;
    Recorder recorder;
    IdentityFilters filters;
    // Holds the worker inside the first packet's monitor call until the test has built up the lag
    // it wants.
    std::promise<void> lagReached;
    std::atomic<int> processed = 0;
    MicAudioChain::Outputs outputs = recorder.outputs();
    // A packet outside microphone mode goes first; its monitor output holds the worker.
    outputs.monitor = [held = lagReached.get_future().share()](const QByteArray &) { held.wait(); };
    outputs.virtualMic = [&](const QByteArray &pcm) {
        recorder.virtualMic.push_back(pcm);
        ++processed;
    };
    auto feed = std::make_shared<EchoReferenceFeed>();
    auto chain = std::make_unique<MicAudioChain>(std::make_unique<EchoCanceller>(-1), feed, outputs,
                                                 filters.factory());
    MicAudioWorker worker(std::move(chain));
    // Posted before the settings, so it runs with the defaults, outside microphone mode. It
    // reaches the monitor, not the virtual microphone, and is not counted in processed.
    worker.post(samples(std::vector<int16_t>(960)));
    worker.setSettings({.isMicSource = true, .voiceFilterOn = true});

    const std::vector<float> played = whiteNoise(48000 * 6, 0.3f, 9);
    const int preRoll = 48000;
    const int echoDelay = 2400;
    feed->push(std::span(played).first(preRoll));
    for (int block = 0; block < 400; ++block) {
        // Blocks 0 to 99 are queued by now while the worker is held. The release must come before
        // the wait below, which from block 101 on needs the worker to make progress.
        if (block == maxLagBlocks)
            lagReached.set_value();
        while (block - processed > maxLagBlocks)
            std::this_thread::yield();
        const int start = preRoll + block * 480;
        feed->push(std::span(played).subspan(start, 480));
        std::vector<int16_t> stereo(960);
        // The pre-roll of 48000 exceeds the echo delay of 2400, so the index never falls below
        // zero.
        for (int i = 0; i < 480; ++i)
            stereo[2 * i] = stereo[2 * i + 1] = static_cast<int16_t>(0.5f * played[start + i - echoDelay] * 32768.0f);
        worker.post(samples(stereo));
    }
    const int64_t delay = worker.stop();
    // stop() lets the queued packets finish before it returns, so all 400 must have arrived.
    EXPECT_EQ(recorder.virtualMic.size(), 400u);
    EXPECT_GT(delay, 0);
    // 2400 plus one block makes 2880, with a block either way allowed for where the timelines were
    // anchored.
    EXPECT_NEAR(delay, echoDelay + 480, 480);
}

TEST(MicAudioWorker, processesPostsInOrderWithTheSettingsOfTheirTime)
{
    Recorder recorder;
    MicAudioWorker worker(std::make_unique<MicAudioChain>(nullptr, nullptr, recorder.outputs()));
    worker.setSettings({.isMicSource = true, .voiceFilterOn = false, .micGain = 2.0f});
    worker.post(samples({1, 2}));
    // The first packet may still be queued here, but it keeps the gain of 2 it was posted with:
    // {1, 2} becomes {2, 4}, and the second packet {3, 6}.
    worker.setSettings({.isMicSource = true, .voiceFilterOn = false, .micGain = 3.0f});
    worker.post(samples({1, 2}));
    // Without a canceller there is no delay to report, so stop() gives -1.
    EXPECT_EQ(worker.stop(), -1);
    // A packet posted after stop() is ignored, which leaves the count at two.
    worker.post(samples({5, 5}));
    ASSERT_EQ(recorder.virtualMic.size(), 2u);
    EXPECT_EQ(recorder.virtualMic[0], samples({2, 4}));
    EXPECT_EQ(recorder.virtualMic[1], samples({3, 6}));
}

// Denormals would double rnnoise's cost; the worker's thread flushes them, the caller's
// thread keeps its own mode.
TEST(MicAudioWorker, runsTheChainWithDenormalsFlushed)
{
    // Stays empty if the output never runs, so the comparison with true below fails in that case
    // too.
    std::optional<bool> flushedOnWorker;
    MicAudioChain::Outputs outputs{{}, [&](const QByteArray &) { flushedOnWorker = flushesDenormals(); }};
    MicAudioWorker worker(std::make_unique<MicAudioChain>(nullptr, nullptr, outputs));
    worker.setSettings({.isMicSource = true, .voiceFilterOn = false});
    worker.post(samples({1, 2}));
    worker.stop();
    EXPECT_EQ(flushedOnWorker, true);
    EXPECT_FALSE(flushesDenormals());
}
