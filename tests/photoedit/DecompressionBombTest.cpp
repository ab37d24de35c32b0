#include "support/PeakMemory.h"
#include "HeicGrid.h"
#include "HevcBombs.h"
#include "PictureBombs.h"
#include "PictureFixtures.h"

#include "PhoneSimulator.h"
#include "adb/ADBManager.h"
#include "gallery/GalleryThumbnail.h"
#include "home/RecentPhotosStore.h"
#include "messages/MmsImageDecoder.h"
#include "notifications/AppIconCache.h"
#include "photoedit/EditRenderer.h"
#include "photoedit/PhotoPreviewModel.h"
#include "photoedit/PhotoSaver.h"
#include "platform/PhonePicture.h"
#include "platform/UserDefaults.h"
#include "platform/picture/HeifPicture.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/PictureGate.h"
#include "ui/ImageThumbnail.h"
#include "windows/AppIconProvider.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qint64 megabyte = 1024 * 1024;
constexpr qint64 pictureMemoryBound = 512 * megabyte;
const QString serial = QStringLiteral("R58M");
const QString camera = QStringLiteral("/sdcard/DCIM/Camera/");

// The project's own overlay seed (456 bytes) made to declare and compose side x side.
QByteArray overlayBomb(int side)
{
    QFile seed(QStringLiteral(QUORVANTA_OVERLAY_SEED));
    return seed.open(QIODevice::ReadOnly) ? PictureBombs::resizedOverlay(seed.readAll(), side) : QByteArray();
}

// A current phone's 200-megapixel photo as a baseline JPEG: red, green, blue and yellow quadrants.
const QByteArray &jpegPhoto()
{
    static const QByteArray photo = PictureFixtures::quadrantsJpeg({16320, 12240});
    return photo;
}

// The same as the phone's HEIC: a grid of 32x24 tiles of 512x512, hidden, with a 320x240
// thumbnail; empty when libheif has no HEVC encoder here.
const QByteArray &heicPhoto()
{
    static const QByteArray photo = [] {
        HeicGrid grid{{16320, 12240}, 24, 32, {}, {}, 0, std::nullopt, true, HeicGrid::encode(PictureFixtures::quadrants({320, 240}))};
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
            QImage tile(512, 512, QImage::Format_RGB32);
            tile.fill(colour);
            if (const auto encoded = HeicGrid::encode(tile))
                grid.tiles.append(*encoded);
        }
        if (grid.tiles.size() != 4 || !grid.thumbnail)
            return QByteArray();
        // Each tile shows the quadrant its middle lies in.
        grid.tileAt = [](int row, int column) { return (row * 512 + 256 < 6120 ? 0 : 2) + (column * 512 + 256 < 8160 ? 0 : 1); };
        return grid.file();
    }();
    return photo;
}

// Whether the picture shows the four quadrants, red at the top left.
bool showsQuadrants(const QImage &image)
{
    const auto near = [&](double x, double y, QColor colour) {
        const QColor found = image.pixelColor(int(x * image.width()), int(y * image.height()));
        return std::abs(found.red() - colour.red()) < 40 && std::abs(found.green() - colour.green()) < 40
               && std::abs(found.blue() - colour.blue()) < 40;
    };
    return near(0.25, 0.25, Qt::red) && near(0.75, 0.25, Qt::green) && near(0.25, 0.75, Qt::blue)
           && near(0.75, 0.75, Qt::yellow);
}

struct Input
{
    std::string name;
    QByteArray bytes;
    QString fileName;
    // Whether the picture it holds fits the budget at some size (the header-only JPEG decodes to
    // the grey its missing data leaves).
    bool shown;
};

// The inputs of the measurements: small files whose pictures take far more than their bytes.
// Those whose HEVC data is coded by ffmpeg are left out (and the test fails) where it cannot.
std::vector<Input> bombs()
{
    static const std::vector<Input> inputs = [] {
        std::vector<Input> made = {
            {"HEIC overlay of 14000x14000", overlayBomb(14000), QStringLiteral("overlay.heic"), false},
            {"HEIC overlay of 9400x9400", overlayBomb(9400), QStringLiteral("overlay9400.heic"), false},
            {"progressive JPEG of 14000x14000, 4:4:4", PictureBombs::progressiveJpeg({14000, 14000}),
             QStringLiteral("progressive.jpg"), false},
            {"baseline JPEG header of 14000x14000", PictureBombs::jpegHeader({14000, 14000}), QStringLiteral("header.jpg"), true},
        };
        // Each tile's own parameter sets code far more than its 'hvcC' and 'ispe' say.
        for (const int side : {16000, 8000})
            if (const auto grid = HevcBombs::gridOfLyingTiles({side, side}))
                made.push_back({"HEIC grid of tiles declared 64x64 coding " + std::to_string(side) + "x" + std::to_string(side),
                                *grid, QStringLiteral("grid%1.heic").arg(side), false});
        if (const auto item = HevcBombs::itemOfManyPictures({7680, 7680}, 8))
            made.push_back({"HEVC item of 7680x7680 holding 8 pictures", *item, QStringLiteral("eight.heic"), false});
        return made;
    }();
    return inputs;
}

class DecompressionBombTest : public ::testing::Test
{
protected:
    // The runs whose decoders are to believe they have more processors (see CMakeLists.txt)
    // preload the shim into them, before the first of them starts.
    static void SetUpTestSuite()
    {
        const QByteArray shim = qgetenv("QUORVANTA_TEST_DECODER_PRELOAD");
        if (shim.isEmpty())
            return;
        qputenv("LD_PRELOAD", shim);
        // A sanitized decoder accepts a library loaded before its runtime.
        const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    }

    DecompressionBombTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    }

    QString written(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Each path as the app takes it; true when it shows a picture, false for its placeholder.

    // The home page's strip: the picture is the newest in the phone's camera folder.
    bool recentPhotos(const Input &input)
    {
        const QString remote = camera + QString::number(++m_pictures) + input.fileName;
        simulator.writePhoneFile(QStringLiteral("galaxy"), remote, input.bytes, QDateTime::fromSecsSinceEpoch(1700000000 + m_pictures));
        QCoro::waitFor(m_recent.load(serial));
        const auto &items = m_recent.items();
        return !items.isEmpty() && items.first().remote == remote && !items.first().image.isNull();
    }

    // Gallery cells of that many copies of the picture, decoding at once.
    bool galleryCells(const Input &input, int count)
    {
        std::vector<std::unique_ptr<GalleryThumbnail>> cells;
        for (int index = 0; index < count; ++index) {
            cells.push_back(std::make_unique<GalleryThumbnail>());
            cells.back()->setSize({200, 200});
            cells.back()->setSource(written(QString::number(index) + input.fileName, input.bytes));
        }
        GalleryThumbnail::decoders().waitForDone();
        // The decoded pictures reach their cells on this thread.
        QCoreApplication::processEvents();
        return std::any_of(cells.cbegin(), cells.cend(), [](const auto &cell) { return cell->isReady(); });
    }

    bool preview(const Input &input)
    {
        PhotoPreviewModel model;
        model.setPhotos({QVariantMap{{"localURL", QUrl::fromLocalFile(written(input.fileName, input.bytes))},
                                     {"remote", camera + input.fileName}}});
        model.setContainerSize({800, 600});
        model.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model.loading() && !model.busy(); }, 60000));
        return model.hasImage();
    }

    // MMS parts of that many copies of the picture, decoded at once on workers as the bubbles do.
    static bool mmsParts(const Input &input, int count)
    {
        const QString text = QString::fromLatin1(input.bytes.toBase64());
        QList<QFuture<QImage>> parts;
        for (int index = 0; index < count; ++index)
            parts.append(QtConcurrent::run(&MmsImageDecoder::decode, text, QSize(520, 640)));
        bool shown = false;
        for (QFuture<QImage> &part : parts)
            shown = !part.result().isNull() || shown;
        return shown;
    }

    static bool notificationIcon(const Input &input)
    {
        QFuture<QImage> icon = AppIconCache::shared().icon(QString::fromLatin1(input.bytes.toBase64()));
        // The cache keeps the icon on this thread, as it does on the app's main thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return icon.isFinished(); }, 60000));
        return !icon.result().isNull();
    }

    static bool appsGridIcon(const Input &input)
    {
        return AppIconProvider::render(QString::fromLatin1(input.bytes.toBase64()), QSize(64, 64)).has_value();
    }

    static bool phonePicture(const Input &input, QSize fit)
    {
        return !PhonePicture::fromBase64(QString::fromLatin1(input.bytes.toBase64()), fit).isNull();
    }

    QTemporaryDir folder;
    QTemporaryDir saveFolder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    PhoneSimulator simulator;
    RecentPhotosStore m_recent{ADBManager::shared(), folder.filePath(QStringLiteral("cache"))};
    int m_pictures = 0;
};

// Each peak also goes to the test's XML report (--gtest_output=xml), in megabytes.
void recordPeak(const std::string &what, qint64 growth)
{
    testing::Test::RecordProperty(what, std::to_string(growth / megabyte) + " MB");
}

} // namespace

// Pictures of a few bytes that claim 14000x14000, on every path that decodes pictures from the
// phone: none costs half a gigabyte on the way, and each shows a picture only when one fits the
// budget, else its placeholder.
TEST_F(DecompressionBombTest, NoPhonePictureCostsHalfAGigabyteOnAnyPath)
{
    struct Path
    {
        std::string name;
        std::function<bool(const Input &)> shows;
    };
    const std::vector<Path> paths = {
        {"home recent photos", [&](const Input &input) { return recentPhotos(input); }},
        {"gallery cell", [&](const Input &input) { return galleryCells(input, 1); }},
        {"photo preview and editor", [&](const Input &input) { return preview(input); }},
        {"MMS picture", [](const Input &input) { return mmsParts(input, 1); }},
        {"notification icon", notificationIcon},
        {"apps grid icon", appsGridIcon},
        {"contact photo", [](const Input &input) { return phonePicture(input, PhonePicture::iconFit); }},
        {"album art", [](const Input &input) { return phonePicture(input, PhonePicture::artworkFit); }},
        {"clipboard picture", [](const Input &input) { return phonePicture(input, {}); }},
    };
    const std::vector<Input> inputs = bombs();
    ASSERT_EQ(inputs.size(), 7u) << "ffmpeg could not code the HEVC pictures";
    ASSERT_LT(inputs[0].bytes.size(), 1024);
    ASSERT_TRUE(HeifPicture::isHeif(inputs[0].bytes));
    ASSERT_LT(inputs[3].bytes.size(), 256);
    for (const Input &input : inputs) {
        for (const Path &path : paths) {
            SCOPED_TRACE(input.name + ", " + path.name);
            bool shown = false;
            const qint64 growth = peakMemoryGrowth([&] { shown = path.shows(input); });
            ASSERT_GE(growth, 0) << "no peak memory figure in /proc/self";
            recordPeak(input.name + ", " + path.name, growth);
            EXPECT_LT(growth, pictureMemoryBound) << growth / megabyte << " MB";
            EXPECT_EQ(shown, input.shown);
        }
    }

}

// The paths that decode several pictures at once: three gallery cells, three parts of a message.
TEST_F(DecompressionBombTest, ThreeBombsAtOnceStayWithinTheBudget)
{
    for (const Input &input : bombs()) {
        for (const auto &[path, shows] : {std::pair<std::string, std::function<bool()>>{"three gallery cells", [&] { return galleryCells(input, 3); }},
                                          {"three MMS parts", [&] { return mmsParts(input, 3); }}}) {
            SCOPED_TRACE(input.name + ", " + path);
            bool shown = false;
            const qint64 growth = peakMemoryGrowth([&] { shown = shows(); });
            recordPeak(input.name + ", " + path, growth);
            EXPECT_LT(growth, pictureMemoryBound) << growth / megabyte << " MB";
            EXPECT_EQ(shown, input.shown);
        }
    }
}

// Five editors opening 200-megapixel photos stored sideways at once: the decoders do the work
// (two at a time, each within its cap), and every editor gets its photo upright.
TEST_F(DecompressionBombTest, ManyLargePhotosAtOnceAreDecodedOutsideTheApp)
{
    const QByteArray photo = PictureFixtures::withOrientation(jpegPhoto(), 6);
    QThreadPool editors;
    editors.setMaxThreadCount(5);
    QList<QFuture<QSize>> opened;
    const qint64 growth = peakMemoryGrowth([&] {
        for (int editor = 0; editor < 5; ++editor)
            opened.append(QtConcurrent::run(&editors, [&photo] { return EditRenderer::decode(photo).image.size(); }));
        for (QFuture<QSize> &one : opened)
            one.waitForFinished();
    });
    recordPeak("five editors at once", growth);
    for (QFuture<QSize> &one : opened)
        EXPECT_EQ(one.result(), QSize(6120, 8160));
    EXPECT_LT(growth, pictureMemoryBound) << growth / megabyte << " MB";

}

// A 200-megapixel photo of a current phone, as a baseline JPEG and as the HEIC grid such a phone
// writes, shows in the gallery and the preview; the editor works on the largest size it holds,
// and its whole edit (turn, crop, turn back, save) stays within half a gigabyte of this process.
// The edit is saved at that size, and the toast says which.
TEST_F(DecompressionBombTest, TwoHundredMegapixelPhotosShowAndEditScaled)
{
    struct Case
    {
        const char *name;
        const QByteArray &bytes;
        QSize edited;
    };
    const Case cases[] = {
        // A quarter of its area: the largest eighth of its sides libjpeg scales to within the budget.
        {"JPEG", jpegPhoto(), {8160, 6120}},
        // Tile by tile, any size: the largest within the budget.
        {"HEIC grid", heicPhoto(), PictureFit::largestWithin({16320, 12240}, PictureBudget::largestPicture)},
    };
    // Tile by tile, a 200 MP photo takes minutes to open in a sanitized build on a busy machine.
    constexpr int editorWorkMs = 300000;
    defaults.set(QStringLiteral("galleryFolder"), saveFolder.path());
    PhotoSaver saver;
    saver.setUserDefaults(&defaults);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes.isEmpty()) {
            ADD_FAILURE() << "no HEVC encoder to make the photo";
            continue;
        }
        const QString file = written(QStringLiteral("photo.img"), c.bytes);
        QImage thumbnail;
        const qint64 cellGrowth = peakMemoryGrowth([&] { thumbnail = ImageThumbnail::image(file, GalleryThumbnail::largestSide); });
        EXPECT_EQ(thumbnail.size(), QSize(400, 300));
        EXPECT_TRUE(showsQuadrants(thumbnail));
        recordPeak(std::string(c.name) + ", gallery cell", cellGrowth);
        EXPECT_LT(cellGrowth, pictureMemoryBound) << cellGrowth / megabyte << " MB";

        PhotoPreviewModel model;
        model.setSaver(&saver);
        model.setPhotos({QVariantMap{{"localURL", QUrl::fromLocalFile(file)}, {"remote", camera + QStringLiteral("photo.jpg")}}});
        model.setContainerSize({800, 600});
        const QString saved = QDir(saveFolder.path()).filePath(QStringLiteral("photo_edit.png"));
        // Opened, turned, cropped, turned back and saved: the editor's whole work.
        QSize cropped;
        const qint64 editorGrowth = peakMemoryGrowth([&] {
            model.open();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !model.loading() && !model.busy(); }, editorWorkMs));
            ASSERT_TRUE(model.hasImage());
            EXPECT_EQ(model.imageSize(), QSizeF(c.edited.scaled(PhotoPreviewModel::displayLongSide,
                                                                PhotoPreviewModel::displayLongSide, Qt::KeepAspectRatio)));
            EXPECT_TRUE(showsQuadrants(model.displayImage()));
            EXPECT_EQ(model.baseImage().size(), c.edited);
            model.rotate(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return model.canSave(); }, editorWorkMs));
            // The turned photo stands in the middle of the 800 x 600 area; the crop keeps its left
            // five sixths or so.
            model.beginCrop();
            model.cropDragUpdated({0, 0}, {550, 600});
            model.applyCrop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return model.canSave(); }, editorWorkMs));
            cropped = model.baseImage().size();
            model.rotate(-1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return model.canSave(); }, editorWorkMs));
            model.save(false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !saver.toast().isEmpty(); }, editorWorkMs));
        });
        recordPeak(std::string(c.name) + ", preview, turn, crop, turn back and save", editorGrowth);
        EXPECT_LT(editorGrowth, pictureMemoryBound) << editorGrowth / megabyte << " MB";
        EXPECT_EQ(cropped.height(), c.edited.width());
        EXPECT_LT(cropped.width(), c.edited.height() * 9 / 10);
        const QSize turned = cropped.transposed();
        EXPECT_EQ(saver.toast(), QStringLiteral("‘%1’ 폴더에 %2×%3 크기로 줄여 저장했어요")
                                     .arg(QDir(saveFolder.path()).dirName())
                                     .arg(turned.width())
                                     .arg(turned.height()));
        EXPECT_EQ(QImageReader(saved).size(), turned);
        QFile::remove(saved);
    }
}

// An overlay or a grid whose boxes claim more than they declare is refused, as are the earlier
// few-byte bombs; one composed at the size it declares is a picture like any other.
TEST_F(DecompressionBombTest, DerivedPicturesComposeOnlyTheSizeTheyDeclare)
{
    const std::optional<QByteArray> picture = PictureFixtures::heicOf(PictureFixtures::quadrants({64, 64}));
    if (!picture)
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    // The first overlay declares 96x64 but composes 31877x14335 (2.7 GB as RGB); the second declares
    // a thin strip whose longer side lets libheif's per-side limit pass a 20000x20000 canvas
    // (1.2 GB). The GIF's screen is just under 250 megapixels.
    const QByteArray bombs[] = {PictureBombs::heicOverlay({96, 64}, {31877, 14335}, *picture),
                                PictureBombs::heicOverlay({20000, 96}, {20000, 20000}, *picture),
                                PictureBombs::gif({28160, 8244})};
    for (const QByteArray &bomb : bombs) {
        for (const QSize fit : {QSize(), QSize(200, 200)}) {
            QImage decoded;
            const qint64 growth = peakMemoryGrowth([&] { decoded = PictureGate::decode(bomb, fit).image; });
            EXPECT_LT(growth, pictureMemoryBound) << growth / megabyte << " MB";
            EXPECT_TRUE(decoded.isNull()) << bomb.left(12).toHex().toStdString();
        }
    }
    for (const auto &[honest, size] : {std::pair{PictureBombs::heicOverlay({96, 64}, {96, 64}, *picture), QSize(96, 64)},
                                       std::pair{PictureBombs::heicGrid({64, 64}, {64, 64}, *picture), QSize(64, 64)}}) {
        const QImage decoded = EditRenderer::decode(honest).image;
        EXPECT_EQ(decoded.size(), size);
    }
}

// The editor takes camera photos past Qt's allocation limit (128 MB) without raising it for the
// process, and a small fit costs next to nothing.
TEST_F(DecompressionBombTest, TheEditorKeepsItsBoundToItself)
{
    QImage large(7000, 5000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    const QByteArray jpeg = PictureFixtures::encoded(large, "JPEG", 80);
    large = QImage();
    const int processLimit = QImageReader::allocationLimit();

    EXPECT_EQ(EditRenderer::decode(jpeg).image.size(), QSize(7000, 5000));
    EXPECT_EQ(QImageReader::allocationLimit(), processLimit);
    QImage contactPhoto;
    const qint64 growth = peakMemoryGrowth([&] { contactPhoto = PhonePicture::decode(jpeg, PhonePicture::iconFit); });
    EXPECT_EQ(contactPhoto.size(), QSize(256, 182));
    EXPECT_LT(growth, 64 * megabyte);
}

// An overlay whose part is an item of an unknown type ("hvc2"): libheif would abort the process on
// a failed assertion. Every path refuses the file instead.
TEST_F(DecompressionBombTest, AnOverlayMadeOfANonPictureIsRefusedOnEveryPath)
{
    const QByteArray overlay = QByteArray::fromBase64(
        "AAAAGGZ0eXBoZWljAAAAAG1pZjBoZWljAAABsG1ldGEAAAAAAAAAIWhkbHIAAAAAAAAAAHBpY3QAAAAAAAAAAAAAAAAAAAAADnBpdG0AAAAAAAEAAAAwaWxvYwEAAABEAAACAAEAAQAAAAEAAAAAAAAAEgACAAEAAAABAAAAEgAAABAAAAA4aWluZgAAAAAAAgAAABVpbmZlAgAAAAABAABpb3ZsAAAAABVpbmZlAgAAAAACAABodmMyAAAAABppcmVmAAAAAAAAAA5kaW1nAAEAAQACAAAAyWlwcnAAAACoaXBjbwAAABRpc3BlAAAAAAAAAGAAAABAAAAAeGh2Y0MBA3AAAAAAAAAAAAAe8AD8/fj4AAAPAyAAAQAYQAEMAf//A3AAAAMAkAAAAwAAAwAeugJAIQABACtCAQEDcAAAAwCQAAADAAADAB6gIIEFlupJKa5uBAQMCAAAAwAIAAADAAhAIgABAAdEAcFysCJAAAAAFGlzcGUAAAAAAAAAQAAAAEAAAAAZaXBtYQAAAAAAAAACAAEBgQACAoIDAAAAKmlkYXQAAAAAAAAAAP//AGAAQAAAAAAAAAAMKAGvE4DmzsPhIKuu");
    EXPECT_TRUE(EditRenderer::decode(overlay).image.isNull());
    EXPECT_TRUE(ImageThumbnail::image(written(QStringLiteral("overlay.heic"), overlay), 200).isNull());
}
