#include "media/EchoCanceller.h"
#include "media/EchoDelaySearch.h"
#include "media/DenormalMode.h"
#include "media/EchoReferenceFeed.h"
#include "media/MicAudioChain.h"
#include "media/MicVoiceFilter.h"
#include "media/PcmFormat.h"
#include "media/ScriptedSuppressor.h"
#include "media/VirtualMicRing.h"
#include "support/WhiteNoise.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int blockFrames = 480;
constexpr double blockSeconds = 0.010;

// Ten seconds of a played reference and the microphone hearing it 100 ms later.
struct EchoRecording {
    std::vector<float> played = whiteNoise(48000 * 10, 0.3f, 1);
    std::vector<QByteArray> microphone;

    EchoRecording()
    {
        for (size_t start = 0; start + blockFrames <= played.size(); start += blockFrames) {
            QByteArray block(blockFrames * 4, Qt::Uninitialized);
            for (int i = 0; i < blockFrames; ++i) {
                const int64_t source = int64_t(start) + i - 4800;
                const float echo = source >= 0 ? 0.5f * played[source] : 0.0f;
                PcmFormat::setMonoFrame(block, i, PcmFormat::toSample(echo * 32768.0f));
            }
            microphone.push_back(block);
        }
    }

    std::span<const float> referenceBlock(size_t index) const
    {
        return std::span(played).subspan(index * blockFrames, blockFrames);
    }
};

const EchoRecording &recording()
{
    static const EchoRecording instance;
    return instance;
}

void reportRealTimeFactor(benchmark::State &state)
{
    state.counters["x_realtime"] =
        benchmark::Counter(blockSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void runVoiceFilter(benchmark::State &state, MicVoiceFilter &filter)
{
    const EchoRecording &echo = recording();
    size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.process(echo.microphone[index]));
        index = (index + 1) % echo.microphone.size();
    }
    reportRealTimeFactor(state);
}

} // namespace

// One 10 ms block through a canceller that knows its delay, the periodic delay search
// (every 50th block) included.
static void BM_EchoCancellerBlock(benchmark::State &state)
{
    const EchoRecording &echo = recording();
    EchoCanceller canceller(5280);
    size_t index = 0;
    for (auto _ : state) {
        canceller.appendReference(echo.referenceBlock(index));
        benchmark::DoNotOptimize(canceller.process(echo.microphone[index]));
        index = (index + 1) % echo.microphone.size();
    }
    reportRealTimeFactor(state);
}
BENCHMARK(BM_EchoCancellerBlock);

// One delay search with the reference as current as the microphone (1.2 s of lags).
static void BM_EchoDelaySearch(benchmark::State &state)
{
    const std::vector<float> reference = whiteNoise(16448, 0.3f, 2);
    std::vector<float> microphone(reference.end() - 2048 - 600, reference.end() - 600);
    float energy = 0;
    for (float sample : microphone)
        energy += sample * sample;
    EchoDelaySearch search;
    for (auto _ : state)
        benchmark::DoNotOptimize(search.firstStrongLag(microphone, energy, reference));
}
BENCHMARK(BM_EchoDelaySearch)->Unit(benchmark::kMicrosecond);

static void BM_VoiceFilterBlock(benchmark::State &state)
{
    MicVoiceFilter filter;
    runVoiceFilter(state, filter);
}
BENCHMARK(BM_VoiceFilterBlock);

// The voice filter's own work around the denoiser: high-pass, gains, notches, analysis.
static void BM_VoiceFilterWithoutRnnoiseBlock(benchmark::State &state)
{
    int calls = 0;
    const float voiceProbability = 0.5f;
    MicVoiceFilter filter(std::make_unique<ScriptedSuppressor>(calls, voiceProbability));
    runVoiceFilter(state, filter);
}
BENCHMARK(BM_VoiceFilterWithoutRnnoiseBlock);

// The whole microphone chain for one 10 ms stereo block: tap hand-over, echo canceller,
// gain, voice filter with rnnoise, and the write into the virtual microphone's ring.
// flushToZero:1 is how the audio worker runs it; :0 shows what denormals cost.
static void BM_MicChainBlock(benchmark::State &state)
{
    DenormalMode::setFlushToZero(state.range(0) != 0);
    const EchoRecording &echo = recording();
    auto feed = std::make_shared<EchoReferenceFeed>();
    VirtualMicRing ring;
    std::vector<int16_t> rendered(blockFrames * 2);
    MicAudioChain chain(std::make_unique<EchoCanceller>(5280), feed,
                        {{}, [&](const QByteArray &pcm) { ring.write(pcm); }});
    const MicAudioChain::Settings settings{.isMicSource = true, .voiceFilterOn = true, .micGain = 1.5f};
    size_t index = 0;
    for (auto _ : state) {
        feed->push(echo.referenceBlock(index));
        chain.process(echo.microphone[index], settings);
        ring.render(rendered.data(), blockFrames);
        index = (index + 1) % echo.microphone.size();
    }
    reportRealTimeFactor(state);
    DenormalMode::setFlushToZero(false);
}
BENCHMARK(BM_MicChainBlock)->ArgName("flushToZero")->Arg(0)->Arg(1);

static void BM_VirtualMicRingBlock(benchmark::State &state)
{
    VirtualMicRing ring;
    const QByteArray block(blockFrames * 4, '\x11');
    std::vector<int16_t> rendered(blockFrames * 2);
    for (auto _ : state) {
        ring.write(block);
        ring.render(rendered.data(), blockFrames);
        benchmark::DoNotOptimize(rendered.data());
    }
}
BENCHMARK(BM_VirtualMicRingBlock);
