/*
 * Measures how fast VideoStreamReader splits a video stream into events when the bytes arrive in
 * 64 KiB pieces. The stream is built once before timing starts, and each iteration feeds all of it
 * to a new reader, because the stream's opening bytes occur only once.
 */
#include "scrcpy/VideoStreamReader.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    for (int shift : {24, 16, 8, 0})
        bytes.append(char((value >> shift) & 0xFF));
}

// About 64 MiB of video stream with packet sizes like a busy 60 fps screen.
QByteArray recordedStream()
{
    QByteArray stream(64, '\0');
    appendBigEndian32(stream, quint32(ScrcpyProtocol::Codec::h264));
    stream.append(QByteArray::fromHex("80000000 00000500 000002D0"));
    // The fixed seed makes the same packet sizes on every run, so results can be compared.
    QRandomGenerator random(7);
    // The size is checked before a packet is added, so the stream ends on a whole packet and may
    // pass 64 MiB by less than one packet.
    while (stream.size() < 64 * 1024 * 1024) {
        const quint32 size = random.bounded(2000u, 120000u);
        stream.append(QByteArray::fromHex("00000000 00000000"));
        appendBigEndian32(stream, size);
        stream.append(QByteArray(qsizetype(size), char(random.bounded(256))));
    }
    return stream;
}

void VideoStreamIn64KiBChunks(benchmark::State &state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("dev.bremmarod.quorvanta.scrcpy.info=false"));
    const QByteArray stream = recordedStream();
    constexpr qsizetype chunkSize = 64 * 1024;
    qint64 frames = 0;
    for (auto _ : state) {
        VideoStreamReader reader([&](ScrcpyEvent event) { frames += event.videoFrame.payload.size() > 0; });
        for (qsizetype offset = 0; offset < stream.size(); offset += chunkSize) {
            const auto fed = reader.feed(QByteArrayView(stream).sliced(offset, std::min(chunkSize, stream.size() - offset)));
            benchmark::DoNotOptimize(fed);
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.counters["frames"] = double(frames) / double(state.iterations());
}

} // namespace

BENCHMARK(VideoStreamIn64KiBChunks)->Unit(benchmark::kMillisecond);
