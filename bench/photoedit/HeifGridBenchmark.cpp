// Showing a 200 MP phone photo in the preview: a HEIC grid of 32x24 tiles of 512x512 without a
// thumbnail, decoded whole (within the largest picture the app holds) through the picture
// decoder program. Beside it, libheif's own heif-convert turning the same file into a JPEG.
#include "../../tests/photoedit/HeicGrid.h"
#include "platform/picture/PictureGate.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int distinctTiles = 16;

// The photo as a file, made once; empty when libheif has no HEVC encoder here.
const QString &gridPhoto()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        HeicGrid grid{{16320, 12240}, 24, 32, {}, {}, 0, std::nullopt, true, std::nullopt};
        for (int seed = 0; seed < distinctTiles; ++seed)
            if (const auto encoded = HeicGrid::encode(HeicGrid::noisyPicture({512, 512}, seed)))
                grid.tiles.append(*encoded);
        if (grid.tiles.size() != distinctTiles)
            return QString();
        grid.tileAt = [](int row, int column) { return (row * 32 + column) % distinctTiles; };
        QFile file(folder.filePath(QStringLiteral("IMG_200MP.heic")));
        if (!file.open(QIODevice::WriteOnly) || file.write(grid.file()) < 0)
            return QString();
        return file.fileName();
    }();
    return path;
}

void PreviewThroughTheDecoder(benchmark::State &state)
{
    if (gridPhoto().isEmpty()) {
        state.SkipWithError("libheif has no HEVC encoder here");
        return;
    }
    for (auto _ : state) {
        const DecodedPicture decoded = PictureGate::decodeFile(gridPhoto());
        if (decoded.image.isNull())
            state.SkipWithError("the decoder refused the photo");
        benchmark::DoNotOptimize(decoded.image.constBits());
    }
}

void HeifConvert(benchmark::State &state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("heif-convert"));
    if (gridPhoto().isEmpty() || program.isEmpty()) {
        state.SkipWithError("heif-convert (libheif-examples) or an HEVC encoder is missing");
        return;
    }
    QTemporaryDir output;
    for (auto _ : state) {
        QProcess convert;
        convert.start(program, {gridPhoto(), output.filePath(QStringLiteral("out.jpg"))});
        if (!convert.waitForFinished(300000) || convert.exitCode() != 0)
            state.SkipWithError("heif-convert failed");
    }
}

} // namespace

BENCHMARK(PreviewThroughTheDecoder)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(HeifConvert)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
