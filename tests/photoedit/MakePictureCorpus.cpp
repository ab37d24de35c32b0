// Writes the crafted pictures of the fuzzers' fixed corpus (fuzz/corpus/PhotoDecode and
// fuzz/corpus/PhonePicture) from the test fixtures: files far larger, or more, than their bytes
// say, and real 200-megapixel photos. Run once when a class is added:
//   make_picture_corpus <overlay seed> <folder>
#include "HeicGrid.h"
#include "HevcBombs.h"
#include "PictureBombs.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool write(const QDir &folder, const QString &name, const std::optional<QByteArray> &bytes)
{
    QFile file(folder.filePath(name));
    // The order matters: the file is opened, and so emptied, only once there are bytes to put in
    // it, and a short write counts as failure.
    const bool written = bytes && !bytes->isEmpty() && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
    std::printf("%s %s\n", written ? "wrote" : "could not make", qPrintable(name));
    return written;
}

// The phone picture fuzzer takes its picture's bytes, then a byte saying they are not text and
// one picking the bound (0 MMS, 1 icon, 2 artwork).
std::optional<QByteArray> asPhonePicture(const std::optional<QByteArray> &picture, char bound)
{
    // The two bytes go at the end, so the picture still starts at offset 0. None is passed on for
    // write() to report.
    return picture ? std::optional(*picture + QByteArray(1, '\0') + QByteArray(1, bound)) : std::nullopt;
}

std::optional<QByteArray> twoHundredMegapixelGrid()
{
    QImage tile(512, 512, QImage::Format_RGB32);
    tile.fill(Qt::darkCyan);
    const auto encoded = HeicGrid::encode(tile);
    if (!encoded)
        return std::nullopt;
    // 32 x 512 = 16384 and 24 x 512 = 12288 cover the 16320 x 12240 output, about 199.8 million
    // pixels. With no tileAt function all 768 cells show the one tile, whose bytes are stored
    // once.
    return HeicGrid{{16320, 12240}, 24, 32, {*encoded}, {}, 0, std::nullopt, true, std::nullopt}.file();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin when the application object is built, so this has to be set
    // before it. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_picture_corpus <overlay seed> <folder>\n");
        return 2;
    }
    QFile seed(QString::fromLocal8Bit(argv[1]));
    // An unreadable seed gives an empty array and the run goes on, so the pictures that do not
    // need it can still be made.
    const QByteArray overlay = seed.open(QIODevice::ReadOnly) ? seed.readAll() : QByteArray();
    const QDir photos(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/PhotoDecode"));
    const QDir phonePictures(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/PhonePicture"));
    // QFile does not create folders, so both must exist before write() is called.
    QDir().mkpath(photos.path());
    QDir().mkpath(phonePictures.path());
    const auto heic64 = PictureFixtures::heicOf(PictureFixtures::quadrants({64, 64}));
    // Kept in variables because the phone pictures below reuse them, which saves coding the large
    // pictures with ffmpeg again.
    const auto lyingGrid8000 = HevcBombs::gridOfLyingTiles({8000, 8000});
    const auto eightPictures = HevcBombs::itemOfManyPictures({7680, 7680}, 8);
    const QByteArray overlay9400 = PictureBombs::resizedOverlay(overlay, 9400);

    // A plain & evaluates both sides, so a picture that fails does not keep the others from being
    // written, as && would.
    bool all = write(photos, QStringLiteral("grid-tiles-of-64-coding-16000.heic"), HevcBombs::gridOfLyingTiles({16000, 16000}))
               & write(photos, QStringLiteral("grid-tiles-of-64-coding-8000.heic"), lyingGrid8000)
               & write(photos, QStringLiteral("item-7680-holding-8-pictures.heic"), eightPictures)
               & write(photos, QStringLiteral("overlay-9400.heic"), overlay9400)
               & write(photos, QStringLiteral("overlay-14000.heic"), PictureBombs::resizedOverlay(overlay, 14000))
               & write(photos, QStringLiteral("jpeg-header-14000.jpg"), PictureBombs::jpegHeader({14000, 14000}))
               & write(photos, QStringLiteral("jpeg-header-65535.jpg"), PictureBombs::jpegHeader({65535, 65535}))
               & write(photos, QStringLiteral("png-header-30000.png"), PictureBombs::pngHeader({30000, 30000}))
               & write(photos, QStringLiteral("png-header-65535.png"), PictureBombs::pngHeader({65535, 65535}))
               & write(photos, QStringLiteral("gif-28160x8244.gif"), PictureBombs::gif({28160, 8244}))
               & write(photos, QStringLiteral("gif-65535.gif"), PictureBombs::gif({65535, 65535}))
               & write(photos, QStringLiteral("progressive-14000-444.jpg"), PictureBombs::progressiveJpeg({14000, 14000}))
               & write(photos, QStringLiteral("progressive-12000x9000-420.jpg"), PictureBombs::progressiveJpeg({12000, 9000}, 2))
               & write(photos, QStringLiteral("photo-200mp-grid.heic"), twoHundredMegapixelGrid());
    // Without this small picture the two overlays are skipped with no line printed; the return
    // value below still reports it.
    if (heic64) {
        all &= write(photos, QStringLiteral("overlay-96x64-composing-31877x14335.heic"),
                     PictureBombs::heicOverlay({96, 64}, {31877, 14335}, *heic64));
        all &= write(photos, QStringLiteral("overlay-20000x96-composing-20000x20000.heic"),
                     PictureBombs::heicOverlay({20000, 96}, {20000, 20000}, *heic64));
    }
    all &= write(phonePictures, QStringLiteral("mms-grid-tiles-of-64-coding-8000"), asPhonePicture(lyingGrid8000, 0));
    all &= write(phonePictures, QStringLiteral("icon-item-7680-holding-8-pictures"), asPhonePicture(eightPictures, 1));
    all &= write(phonePictures, QStringLiteral("artwork-overlay-9400"), asPhonePicture(overlay9400, 2));
    // 0 means that every file was written, 1 that something could not be made; 2 above is kept for
    // a wrong number of arguments.
    return all && heic64 ? 0 : 1;
}
