// The gallery of a phone's camera folder: twelve 12 MP HEIC photos stored as phones store them (a
// grid of 512x512 tiles with a 320x240 thumbnail of its own), each cell asking for its photo
// through the decoder programs. Beside it, the preview's full decode of one of them. Both count
// the CPU the decoder programs spend, which the benchmark's own CPU time leaves out.
#include "gallery/GalleryThumbnail.h"
#include "platform/picture/DecodedPictureCache.h"
#include "platform/picture/PictureDecoderPool.h"
#include "platform/picture/PictureGate.h"
#include "ui/ImageThumbnail.h"

#include "../../tests/photoedit/HeicGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int photoCount = 12;
// A cell of 130 points on a display of twice the pixels, and the home page's recent photo.
constexpr int cellSide = 260;

// The twelve photos as files in a folder, made once; empty when libheif has no HEVC encoder.
const QStringList &photoFiles()
{
    static QTemporaryDir folder;
    static const QStringList files = [] {
        QList<HeicGrid::Tile> tiles;
        for (int seed = 0; seed < 4; ++seed)
            if (const auto tile = HeicGrid::encode(HeicGrid::noisyPicture({512, 512}, seed)))
                tiles.append(*tile);
        const auto thumbnail = HeicGrid::encode(HeicGrid::noisyPicture({320, 240}, 5));
        if (tiles.size() != 4 || !thumbnail)
            return QStringList();
        QStringList paths;
        for (int index = 0; index < photoCount; ++index) {
            HeicGrid grid{{4032, 3024}, 6, 8, tiles, {}, 0, std::nullopt, true, thumbnail};
            grid.tileAt = [index](int row, int column) { return (row + column + index) % 4; };
            const QString path = folder.filePath(QStringLiteral("IMG_%1.heic").arg(index));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(grid.file()) < 0)
                return QStringList();
            paths.append(path);
        }
        return paths;
    }();
    return files;
}

// CPU seconds the decoder programs have spent: those running now, and those ended and reaped.
double decodersCpuSeconds()
{
    rusage ended{};
    getrusage(RUSAGE_CHILDREN, &ended);
    double seconds = double(ended.ru_utime.tv_sec + ended.ru_stime.tv_sec) + double(ended.ru_utime.tv_usec + ended.ru_stime.tv_usec) / 1e6;
    for (const qint64 pid : PictureDecoderPool::shared().runningDecoders()) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // After the command's closing parenthesis: utime and stime are the 12th and 13th fields.
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        if (fields.size() > 12)
            seconds += double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

// Each iteration asks for photos the cache has not seen: the files are written anew.
void renewPhotos(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        QFile::remove(path);
        QFile rewritten(path);
        rewritten.open(QIODevice::WriteOnly);
        rewritten.write(bytes);
    }
}

void measure(benchmark::State &state, const std::function<void(const QStringList &)> &open)
{
    const QStringList &files = photoFiles();
    if (files.isEmpty()) {
        state.SkipWithError("no HEVC encoder to make the photos");
        return;
    }
    double decoderCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        renewPhotos(files);
        state.ResumeTiming();
        const double before = decodersCpuSeconds();
        open(files);
        decoderCpu += decodersCpuSeconds() - before;
    }
    state.counters["decoder_cpu_ms"] = benchmark::Counter(decoderCpu * 1000 / double(state.iterations()));
}

void phoneGalleryThroughDecoders(benchmark::State &state)
{
    measure(state, [&state](const QStringList &files) {
        QList<QFuture<QImage>> cells;
        for (const QString &file : files)
            cells.append(QtConcurrent::run(&GalleryThumbnail::decoders(), [file] { return ImageThumbnail::image(file, cellSide); }));
        for (QFuture<QImage> &cell : cells)
            if (cell.result().isNull())
                state.SkipWithError("a photo was not decoded");
    });
}
BENCHMARK(phoneGalleryThroughDecoders)->Unit(benchmark::kMillisecond)->UseRealTime();

void phonePhotoPreviewThroughDecoders(benchmark::State &state)
{
    measure(state, [&state](const QStringList &files) {
        if (PictureGate::decodeFile(files.first()).image.isNull())
            state.SkipWithError("the photo was not decoded");
    });
}
BENCHMARK(phonePhotoPreviewThroughDecoders)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
