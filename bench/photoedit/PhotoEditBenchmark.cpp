// Editing a 12 MP phone photo: opening it, each adjustment of the preview, and the final render
// that saving and cropping do at full size.
#include "photoedit/EditRenderer.h"
#include "photoedit/PhotoPreviewModel.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A photo-like 4000 x 3000 picture: smooth gradients with sensor noise (PNG cannot shrink it much).
const QImage &photo()
{
    static const QImage picture = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        std::mt19937 noise(12);
        std::uniform_int_distribution<int> grain(-6, 6);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(std::clamp(x / 16 + grain(noise), 0, 255), std::clamp(y / 12 + grain(noise), 0, 255),
                               std::clamp(128 + grain(noise), 0, 255));
        }
        return image;
    }();
    return picture;
}

const QByteArray &photoJpeg()
{
    static const QByteArray bytes = [] {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo().save(&buffer, "JPEG", 92);
        return jpeg;
    }();
    return bytes;
}

void openPhoto(benchmark::State &state)
{
    for (auto _ : state) {
        const QImage decoded = EditRenderer::decode(photoJpeg()).image;
        benchmark::DoNotOptimize(EditRenderer::displayCopy(decoded, PhotoPreviewModel::displayLongSide));
    }
}

// What the preview does for each turn or mirror: the edit applied to its display copy.
void previewAdjustment(benchmark::State &state)
{
    const QImage display = EditRenderer::displayCopy(photo(), PhotoPreviewModel::displayLongSide);
    int turns = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(EditRenderer::apply(display, PhotoEdit{++turns, turns % 2 == 0, std::nullopt}));
}

// Saving an edited photo: the edit at full size, encoded as PNG.
void finalRender(benchmark::State &state)
{
    const PhotoEdit edit{1, true, QRectF(0.05, 0.05, 0.9, 0.9)};
    for (auto _ : state)
        benchmark::DoNotOptimize(EditRenderer::encodePng(EditRenderer::apply(photo(), edit)));
}

// Baking a crop: the edit at full size, without encoding.
void cropBake(benchmark::State &state)
{
    const PhotoEdit edit{1, true, QRectF(0.5, 0, 0.5, 1)};
    for (auto _ : state)
        benchmark::DoNotOptimize(EditRenderer::apply(photo(), edit));
}

} // namespace

BENCHMARK(openPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(previewAdjustment)->Unit(benchmark::kMillisecond);
BENCHMARK(finalRender)->Unit(benchmark::kMillisecond);
BENCHMARK(cropBake)->Unit(benchmark::kMillisecond);
