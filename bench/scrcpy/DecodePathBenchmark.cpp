/*
 * Times the decoding of a generated 1280x720 H.264 clip through the assembler and decoder, next to
 * the ffmpeg command on the same clip. The clip is made on first use and kept for the whole
 * process. Each iteration takes our time with its own timer, then runs ffmpeg while the benchmark
 * clock is paused. The counters use the fastest run of each side, so they differ from the mean
 * time the library reports.
 */
#include "H264Clip.h"

#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <limits>

namespace {

constexpr int clipFrames = 600;

struct ClipFixture {
    // Must stay first: members are initialised in declaration order, and the clip and path below
    // both read this directory's path.
    QTemporaryDir directory;
    H264Clip clip = H264Clip::make(directory.path(), 1280, 720, 60, clipFrames);
    QString path = directory.path() + QStringLiteral("/clip-1280x720.h264");
};

ClipFixture &fixture()
{
    static ClipFixture clipFixture;
    return clipFixture;
}

// Real time that the ffmpeg command needs to decode the clip on one thread, as it reports it.
double ffmpegDecodeSeconds(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-nostdin", "-benchmark", "-threads", "1", "-i", path, "-f", "null", "-"});
    ffmpeg.waitForFinished(120000);
    // Both output channels are searched for the report. A line with "rtime=1.250s" gives 1.25;
    // without a match the result is 0, which the caller leaves out of its minimum.
    const QString output = QString::fromUtf8(ffmpeg.readAllStandardOutput() + ffmpeg.readAllStandardError());
    const auto match = QRegularExpression(QStringLiteral("rtime=([0-9.]+)s")).match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

void DecodePath1280x720(benchmark::State &state)
{
    const H264Clip &clip = fixture().clip;
    if (clip.frames.size() != clipFrames) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    // Best of the runs on both sides, measured alternately, so a busy machine hurts both alike.
    double ourSeconds = std::numeric_limits<double>::max();
    double ffmpegSeconds = std::numeric_limits<double>::max();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        H264Assembler assembler;
        H264Decoder decoder;
        assembler.update(clip.config);
        for (const QByteArray &packet : clip.frames) {
            const auto sample = assembler.sampleBuffer(packet);
            benchmark::DoNotOptimize(decoder.decode(*sample));
        }
        ourSeconds = std::min(ourSeconds, double(timer.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        if (const double seconds = ffmpegDecodeSeconds(fixture().path); seconds > 0)
            ffmpegSeconds = std::min(ffmpegSeconds, seconds);
        state.ResumeTiming();
    }
    state.counters["fps"] = clipFrames / ourSeconds;
    state.counters["ffmpeg_fps"] = clipFrames / ffmpegSeconds;
    // Above 1 means our path is faster: 1.0 s for ffmpeg against 0.8 s here gives 1.25.
    state.counters["speed_vs_ffmpeg"] = ffmpegSeconds / ourSeconds;
}

} // namespace

BENCHMARK(DecodePath1280x720)->Unit(benchmark::kMillisecond)->Iterations(5);
