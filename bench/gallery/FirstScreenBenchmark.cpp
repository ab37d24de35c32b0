// The gallery's first screen: 60 camera photos of 12 megapixels decoded at cell size on the
// gallery's worker threads, as the cells ask for them. Side by side: through the decoder programs
// (what the app does) and decoded in this process (what it did before the decoders).
#include "gallery/GalleryThumbnail.h"
#include "platform/picture/PictureDecoding.h"
#include "platform/picture/PictureGate.h"
#include "ui/ImageThumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int photosOnScreen = 60;
constexpr int cellSide = 248;

// A camera photo's worth of detail: smooth light with sensor noise, so its JPEG is as large and
// as slow to read as a real one (about 4 MB at quality 92).
QByteArray cameraPhoto(int seed)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator noise{quint32(seed)};
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(noise.bounded(48)) - 24;
            line[x] = qRgb(std::clamp(x * 255 / 4000 + grain, 0, 255), std::clamp(y * 255 / 3000 + grain, 0, 255),
                           std::clamp((seed * 40 + x / 16 + y / 16) % 256 + grain, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 92);
    return jpeg;
}

// The 60 photos as files in a folder, made once.
const QStringList &photoFiles()
{
    static QTemporaryDir folder;
    static const QStringList files = [] {
        QStringList paths;
        // Six photos of their own; decoding costs the same whichever repeats.
        QList<QByteArray> distinct;
        for (int index = 0; index < 6; ++index)
            distinct.append(cameraPhoto(index));
        for (int index = 0; index < photosOnScreen; ++index) {
            const QString path = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(index));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(distinct.at(index % 6));
            paths.append(path);
        }
        return paths;
    }();
    return files;
}

void decodeFirstScreen(benchmark::State &state, const std::function<QImage(const QString &)> &thumbnail)
{
    const QStringList &files = photoFiles();
    for (auto _ : state) {
        QList<QFuture<QImage>> cells;
        for (const QString &file : files)
            cells.append(QtConcurrent::run(&GalleryThumbnail::decoders(), thumbnail, file));
        for (QFuture<QImage> &cell : cells)
            if (cell.result().isNull())
                state.SkipWithError("a photo was not decoded");
    }
    state.SetItemsProcessed(state.iterations() * photosOnScreen);
}

void firstScreenThroughDecoders(benchmark::State &state)
{
    decodeFirstScreen(state, [](const QString &file) { return ImageThumbnail::image(file, cellSide); });
}
BENCHMARK(firstScreenThroughDecoders)->Unit(benchmark::kMillisecond)->UseRealTime();

void firstScreenInThisProcess(benchmark::State &state)
{
    decodeFirstScreen(state, [](const QString &file) {
        const std::optional<QByteArray> bytes = PictureGate::readFile(file);
        return bytes ? PictureDecoding::decode(*bytes, QSize(cellSide, cellSide)).image : QImage();
    });
}
BENCHMARK(firstScreenInThisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// One photo at a time: what a decoder adds to each (sharing, the socket, mapping the pixels).
void onePhotoThroughDecoders(benchmark::State &state)
{
    const QString file = photoFiles().first();
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageThumbnail::image(file, cellSide));
}
BENCHMARK(onePhotoThroughDecoders)->Unit(benchmark::kMillisecond)->UseRealTime();

void onePhotoInThisProcess(benchmark::State &state)
{
    const QString file = photoFiles().first();
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = PictureGate::readFile(file);
        benchmark::DoNotOptimize(PictureDecoding::decode(*bytes, QSize(cellSide, cellSide)).image);
    }
}
BENCHMARK(onePhotoInThisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
