#include "H264Clip.h"

#include "media/CameraFrameFitter.h"
#include "media/CameraFramePipe.h"
#include "media/CameraFrameTarget.h"
#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Two seconds of a 30 fps camera stream as the phone sends it.
struct CameraClip {
    CameraClip(int width, int height)
    {
        const H264Clip clip = H264Clip::make(directory.path(), width, height, 30, 60);
        H264Assembler assembler;
        assembler.update(clip.config);
        for (const QByteArray &frame : clip.frames)
            samples.push_back(*assembler.sampleBuffer(frame));
    }
    QTemporaryDir directory;
    std::vector<H264Sample> samples;
};

CameraClip &clip(int height)
{
    static std::map<int, std::unique_ptr<CameraClip>> clips;
    auto &slot = clips[height];
    if (!slot)
        slot = std::make_unique<CameraClip>(height * 16 / 9, height);
    return *slot;
}

// Decode plus fit into 1920x1080 NV12 on one thread (items: frames), as the pipe's thread does.
void DecodeAndFit(benchmark::State &state)
{
    CameraClip &camera = clip(int(state.range(0)));
    if (camera.samples.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    std::vector<uint8_t> nv12(CameraFrameFitter::frameBytes);
    int64_t frames = 0;
    for (auto _ : state) {
        H264Decoder decoder;
        CameraFrameFitter fitter;
        for (const H264Sample &sample : camera.samples) {
            if (const auto picture = decoder.decode(sample))
                frames += fitter.fit(*picture->avFrame(), nv12.data());
        }
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(DecodeAndFit)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a sample handed to the pipe to its frame handed to the camera, one sample at a time
// at the camera's pace, so the figure is the pipe's own delay.
class TimingTarget : public CameraFrameTarget
{
public:
    std::optional<Slot> acquireFrame() override { return Slot{0, buffer.data(), nullptr}; }
    void submitFrame(const Slot &, uint64_t ptsNs) override
    {
        std::lock_guard locker(lock);
        handedAt = ptsNs;
        wake.notify_one();
    }
    std::vector<uint8_t> buffer = std::vector<uint8_t>(CameraFrameFitter::frameBytes);
    std::mutex lock;
    std::condition_variable wake;
    uint64_t handedAt = 0;
};

void SampleToCameraLatency(benchmark::State &state)
{
    CameraClip &camera = clip(int(state.range(0)));
    if (camera.samples.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    TimingTarget target;
    CameraFramePipe pipe(target);
    std::vector<double> delaysMs;
    size_t index = 0;
    for (auto _ : state) {
        std::unique_lock locker(target.lock);
        target.handedAt = 0;
        const uint64_t sent = CameraFramePipe::hostTimeNs();
        locker.unlock();
        pipe.decode(camera.samples[index], index == 0);
        locker.lock();
        target.wake.wait(locker, [&] { return target.handedAt != 0; });
        delaysMs.push_back(double(target.handedAt - sent) / 1e6);
        index = (index + 1) % camera.samples.size();
        if (index == 0)
            index = 1; // the decoder keeps its references; the clip's first key frame is not sent twice
    }
    std::sort(delaysMs.begin(), delaysMs.end());
    state.counters["p50_ms"] = delaysMs[delaysMs.size() / 2];
    state.counters["p99_ms"] = delaysMs[delaysMs.size() * 99 / 100];
}
BENCHMARK(SampleToCameraLatency)->Arg(720)->Arg(1080)->Iterations(59)->Unit(benchmark::kMillisecond);

} // namespace
