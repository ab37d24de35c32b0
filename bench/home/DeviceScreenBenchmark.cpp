// The live preview of a 1080 x 2400 phone screen: decoding and shrinking a screenshot (on a
// worker), and what each new picture costs the main thread (storing it and drawing it at the
// card's size).
#include "home/DeviceScreenStore.h"
#include "home/ScreenPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// A screen with a photo-like upper half (noisy, compresses badly) and text-like detail below,
// so the PNG is as large and as hard to decode as a real one.
QByteArray screenshotPng()
{
    QImage image(1080, 2400, QImage::Format_RGB32);
    image.fill(QColor(245, 247, 250));
    QRandomGenerator random(7);
    for (int row = 0; row < 1000; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < 1080; ++column)
            line[column] = qRgb(column / 5 + random.bounded(40), row / 5 + random.bounded(40), 120 + random.bounded(40));
    }
    QPainter painter(&image);
    for (int row = 1000; row < 2400; row += 24) {
        for (int column = 0; column < 1080; column += 9) {
            if (random.bounded(3) == 0)
                continue;
            painter.fillRect(column, row, 7, 14, QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        }
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray &screenshot()
{
    static const QByteArray bytes = screenshotPng();
    return bytes;
}

void BM_DecodeAndShrinkScreenshot(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge));
    state.counters["png_kB"] = double(screenshot().size()) / 1024;
}
BENCHMARK(BM_DecodeAndShrinkScreenshot)->Unit(benchmark::kMillisecond);

// Main thread: the picture handed to the view and drawn into the card's 113.68 x 264.32 screen
// (at device pixel ratio 2).
void BM_ShowPreviewOnMainThread(benchmark::State &state)
{
    // Two pictures in turn, as consecutive refreshes bring.
    const QImage previews[] = {*DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge),
                               DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge)->copy()};
    int next = 0;
    ScreenPicture picture;
    picture.setSize(QSizeF(113.68, 264.32));
    picture.setRadius(19.1);
    QImage target(228, 529, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        picture.setImage(previews[next]);
        next = 1 - next;
        QPainter painter(&target);
        picture.paint(&painter);
    }
}
BENCHMARK(BM_ShowPreviewOnMainThread)->Unit(benchmark::kMillisecond);

} // namespace
