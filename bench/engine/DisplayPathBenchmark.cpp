#include "H264Clip.h"

#include "engine/VideoDecodeWorker.h"
#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <benchmark/benchmark.h>

namespace {

// One second of a 1280x720 60 fps stream as the phone sends it, its samples and its first picture.
struct ClipFixture {
    ClipFixture()
    {
        assembler.update(clip.config);
        for (const QByteArray &frame : std::as_const(clip.frames))
            samples.append(*assembler.sampleBuffer(frame));
        if (!samples.isEmpty())
            firstPicture = decoder.decode(samples.first());
    }

    QTemporaryDir directory;
    H264Clip clip = H264Clip::make(directory.path(), 1280, 720, 60, 60);
    H264Assembler assembler;
    H264Decoder decoder;
    QList<H264Sample> samples;
    std::optional<DecodedVideoFrame> firstPicture;
};

ClipFixture *fixture(benchmark::State &state)
{
    static ClipFixture clipFixture;
    if (clipFixture.firstPicture)
        return &clipFixture;
    state.SkipWithError("ffmpeg could not make the clip");
    return nullptr;
}

// The main thread's share of one frame: the packet becomes a sample for the decode thread,
// and the decoded picture is handed to the video sink.
void MainThreadPerFrame1280x720(benchmark::State &state)
{
    ClipFixture *clip = fixture(state);
    if (!clip)
        return;
    const QVideoFrame picture = VideoDecodeWorker::toVideoFrame(*clip->firstPicture);
    QVideoSink sink;
    qsizetype index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip->assembler.sampleBuffer(clip->clip.frames.at(index)));
        sink.setVideoFrame(picture);
        index = (index + 1) % clip->clip.frames.size();
    }
}
BENCHMARK(MainThreadPerFrame1280x720)->Unit(benchmark::kMicrosecond);

// The decode thread's work besides decoding: the picture copied into a video frame.
void PictureToVideoFrame1280x720(benchmark::State &state)
{
    ClipFixture *clip = fixture(state);
    if (!clip)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(VideoDecodeWorker::toVideoFrame(*clip->firstPicture));
}
BENCHMARK(PictureToVideoFrame1280x720)->Unit(benchmark::kMicrosecond);

// Everything the decode thread does for one second of the stream (items: pictures).
void DecodeThreadPerSecond1280x720(benchmark::State &state)
{
    ClipFixture *clip = fixture(state);
    if (!clip)
        return;
    VideoDecodeWorker worker;
    int pictures = 0;
    QObject::connect(&worker, &VideoDecodeWorker::pictureReady, [&] { pictures += worker.takePicture().frame.isValid(); });
    for (auto _ : state) {
        for (const H264Sample &sample : std::as_const(clip->samples)) {
            worker.sampleQueued();
            worker.decode(sample);
        }
    }
    state.SetItemsProcessed(pictures);
}
BENCHMARK(DecodeThreadPerSecond1280x720)->Unit(benchmark::kMillisecond);

} // namespace
