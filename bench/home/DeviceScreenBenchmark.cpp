// The live preview of a 1440 x 3088 phone screen: decoding and shrinking a screenshot (on a
// worker), against Qt decoding the whole picture and scaling it, and what each new picture costs
// the main thread (storing it and drawing it at the card's size).
#include "ChangingScreen.h"
#include "home/DeviceScreenStore.h"
#include "home/ScreenPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QByteArray &screenshot()
{
    static const QByteArray bytes = ChangingScreen::phoneScreen(7);
    return bytes;
}

// The card's screen at a device pixel ratio of 2.
const QSize shownSize(228, 530);

void BM_DecodeAndShrinkScreenshot(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge));
    state.counters["png_kB"] = double(screenshot().size()) / 1024;
}
BENCHMARK(BM_DecodeAndShrinkScreenshot)->Unit(benchmark::kMillisecond);

void BM_DecodeAndShrinkScreenshotToTheShownSize(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge, shownSize));
}
BENCHMARK(BM_DecodeAndShrinkScreenshotToTheShownSize)->Unit(benchmark::kMillisecond);

// The reference: Qt's reader decodes the whole picture, then it is scaled to the shown size.
void BM_QtDecodesTheWholeScreenshotThenScales(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(screenshot());
        QImageReader reader(&buffer);
        const QImage whole = reader.read();
        benchmark::DoNotOptimize(whole.scaled(shownSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}
BENCHMARK(BM_QtDecodesTheWholeScreenshotThenScales)->Unit(benchmark::kMillisecond);

// Main thread: the picture handed to the view and drawn into the card's 113.68 x 264.32 screen
// (at device pixel ratio 2).
void BM_ShowPreviewOnMainThread(benchmark::State &state)
{
    // Two pictures in turn, as consecutive refreshes bring.
    const QImage previews[] = {*DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge, shownSize),
                               DeviceScreenStore::downscale(screenshot(), DeviceScreenStore::maxEdge, shownSize)->copy()};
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
