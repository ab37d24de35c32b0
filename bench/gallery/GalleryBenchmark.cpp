// A gallery of 5,000 phone pictures: the modification times read from the phone's stat lines,
// the day sections built from them, and one thumbnail decoded from a 12 MP photo at cell size.
#include "adb/ADBManager.h"
#include "gallery/GalleryStore.h"
#include "ui/DateLabels.h"
#include "ui/ImageThumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int photoCount = 5000;
// Seconds since the epoch. Pictures step back an hour each from here, so 5,000 of them span about
// 208 days, with up to 24 in a day's section.
constexpr qint64 newest = 1733900000;

QString statOutput(int pictures)
{
    QString text;
    // The six-digit index keeps every path distinct, so paths used as hash keys don't collide. The
    // four digits before it are only filler: index 1231 starts again at 0000.
    for (int index = 0; index < pictures; ++index)
        text += QStringLiteral("%1 /sdcard/DCIM/Camera/IMG_2024%2_%3.jpg\n")
                    .arg(newest - index * 3600)
                    .arg(index % 1231, 4, 10, QLatin1Char('0'))
                    .arg(index, 6, 10, QLatin1Char('0'));
    return text;
}

QList<GalleryPhoto> photosOf(const QHash<QString, double> &dates)
{
    QList<GalleryPhoto> photos;
    photos.reserve(dates.size());
    for (auto it = dates.cbegin(); it != dates.cend(); ++it)
        photos.append({QUuid::createUuid(), it.key(), it.value(), {}});
    // A QHash iterates in no useful order, so the newest-first order has to be restored here.
    // Times an hour apart leave no ties.
    std::sort(photos.begin(), photos.end(), [](const GalleryPhoto &a, const GalleryPhoto &b) { return a.date > b.date; });
    return photos;
}

void parseListingDates(benchmark::State &state)
{
    const QString text = statOutput(photoCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(ADBManager::parsePhotoDates(text));
}
BENCHMARK(parseListingDates)->Unit(benchmark::kMillisecond);

void buildDaySections(benchmark::State &state)
{
    const QList<GalleryPhoto> photos = photosOf(ADBManager::parsePhotoDates(statOutput(photoCount)));
    // A fixed locale and a fixed time, rather than the machine's current ones, keep runs
    // comparable.
    const DateLabels labels(QLocale(QStringLiteral("ko")), QDateTime::fromSecsSinceEpoch(newest));
    for (auto _ : state)
        benchmark::DoNotOptimize(GalleryStore::sectionsOf(photos, labels));
}
BENCHMARK(buildDaySections)->Unit(benchmark::kMillisecond);

void listingToSections(benchmark::State &state)
{
    const QString text = statOutput(photoCount);
    const DateLabels labels(QLocale(QStringLiteral("ko")), QDateTime::fromSecsSinceEpoch(newest));
    // Unlike buildDaySections, this also times photosOf, with its UUID for each photo and its
    // sort.
    for (auto _ : state)
        benchmark::DoNotOptimize(GalleryStore::sectionsOf(photosOf(ADBManager::parsePhotoDates(text)), labels));
}
BENCHMARK(listingToSections)->Unit(benchmark::kMillisecond);

void decodeThumbnailAtCellSize(benchmark::State &state)
{
    // Deletes its files when destroyed, so it has to outlive the timed loop.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.img"));
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); x += 64)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    // The format is named because Qt can't infer JPEG from the .img suffix.
    photo.save(path, "JPEG", 90);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageThumbnail::image(path, qreal(state.range(0))));
}
BENCHMARK(decodeThumbnailAtCellSize)->Arg(248)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
