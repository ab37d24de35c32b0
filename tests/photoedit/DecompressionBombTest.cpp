#include "support/PeakMemory.h"
#include "PictureBombs.h"
#include "PictureFixtures.h"
#include "photoedit/EditRenderer.h"
#include "ui/HeifImage.h"
#include "ui/ImageThumbnail.h"
#include "platform/PhonePicture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr qint64 pictureMemoryBound = 512LL * 1024 * 1024;

QString written(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

// A few bytes whose header or boxes claim a huge picture are refused by every path that decodes
// phone pictures, and none of them costs more than half a gigabyte on the way.
TEST(DecompressionBombTest, NoPhonePictureCostsHalfAGigabyte)
{
    const std::optional<QByteArray> picture = PictureFixtures::heicOf(PictureFixtures::quadrants({64, 64}));
    if (!picture)
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    QTemporaryDir folder;
    // The first overlay declares 96x64 but composes 31877x14335 (2.7 GB as RGB); the second declares
    // a thin strip whose longer side lets libheif's per-side limit pass a 20000x20000 canvas
    // (1.2 GB). The GIF's screen stays just under 250 megapixels.
    const QByteArray heic = PictureBombs::heicOverlay({96, 64}, {31877, 14335}, *picture);
    const QByteArray wideHeic = PictureBombs::heicOverlay({20000, 96}, {20000, 20000}, *picture);
    const QByteArray gif = PictureBombs::gif({28160, 8244});
    ASSERT_LT(heic.size(), 1024);
    ASSERT_LT(gif.size(), 64);
    ASSERT_TRUE(HeifImage::isHeif(heic));
    const QString heicFile = written(folder, QStringLiteral("bomb.heic"), heic);
    const QString wideHeicFile = written(folder, QStringLiteral("wide.heic"), wideHeic);
    const QString gifFile = written(folder, QStringLiteral("bomb.gif"), gif);
    ASSERT_FALSE(heicFile.isEmpty() || wideHeicFile.isEmpty() || gifFile.isEmpty());

    struct Case { std::string path; std::function<bool()> decodes; };
    std::vector<Case> cases;
    for (const auto &[name, bytes, file] : {std::tuple{"HEIC", heic, heicFile}, std::tuple{"wide HEIC", wideHeic, wideHeicFile}}) {
        cases.push_back({std::string(name) + ", photo editor", [bytes] { return EditRenderer::decode(bytes).has_value(); }});
        cases.push_back({std::string(name) + ", thumbnail", [file] { return !ImageThumbnail::image(file, 200).isNull(); }});
        cases.push_back({std::string(name) + ", full size", [file] { return !HeifImage::read(file).isNull(); }});
    }
    cases.push_back({"GIF, photo editor", [&] { return EditRenderer::decode(gif).has_value(); }});
    cases.push_back({"GIF, thumbnail", [&] { return !ImageThumbnail::image(gifFile, 200).isNull(); }});
    cases.push_back({"GIF, contact photo", [&] {
                         return !PhonePicture::fromBase64(QString::fromLatin1(gif.toBase64()), PhonePicture::iconFit).isNull();
                     }});
    for (const Case &c : cases) {
        bool decoded = true;
        const qint64 growth = peakMemoryGrowth([&] { decoded = c.decodes(); });
        ASSERT_GE(growth, 0) << "no peak memory figure in /proc/self";
        EXPECT_LT(growth, pictureMemoryBound) << c.path << ": " << growth / (1024 * 1024) << " MB";
        EXPECT_FALSE(decoded) << c.path;
    }
    // An overlay or a grid composed at the size it declares is a picture like any other.
    for (const auto &[honest, size] : {std::pair{PictureBombs::heicOverlay({96, 64}, {96, 64}, *picture), QSize(96, 64)},
                                       std::pair{PictureBombs::heicGrid({64, 64}, {64, 64}, *picture), QSize(64, 64)}}) {
        const std::optional<QImage> decoded = EditRenderer::decode(honest);
        ASSERT_TRUE(decoded) << size.width() << "x" << size.height();
        EXPECT_EQ(decoded->size(), size);
    }
}

// The editor takes camera photos past Qt's allocation limit (128 MB) without raising it for the
// process: after an edit, a clipboard picture that large is still refused.
TEST(DecompressionBombTest, TheEditorKeepsItsBoundToItself)
{
    QImage large(7000, 5000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    const QByteArray jpeg = PictureFixtures::encoded(large, "JPEG", 80);
    large = QImage();
    const int processLimit = QImageReader::allocationLimit();
    EXPECT_TRUE(PhonePicture::decode(jpeg).isNull());

    const std::optional<QImage> photo = EditRenderer::decode(jpeg);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), QSize(7000, 5000));
    EXPECT_EQ(QImageReader::allocationLimit(), processLimit);
    EXPECT_TRUE(PhonePicture::decode(jpeg).isNull());
    // Decoded for a contact photo, it is read scaled down and costs next to nothing.
    QImage contactPhoto;
    const qint64 growth = peakMemoryGrowth([&] { contactPhoto = PhonePicture::decode(jpeg, PhonePicture::iconFit); });
    EXPECT_EQ(contactPhoto.size(), QSize(256, 182));
    EXPECT_LT(growth, 64LL * 1024 * 1024);
}

// An overlay whose part is an item of an unknown type ("hvc2"): libheif would abort the process on
// a failed assertion. Every path refuses the file instead.
TEST(DecompressionBombTest, AnOverlayMadeOfANonPictureIsRefusedOnEveryPath)
{
    const QByteArray overlay = QByteArray::fromBase64(
        "AAAAGGZ0eXBoZWljAAAAAG1pZjBoZWljAAABsG1ldGEAAAAAAAAAIWhkbHIAAAAAAAAAAHBpY3QAAAAAAAAAAAAAAAAAAAAADnBpdG0AAAAAAAEAAAAwaWxvYwEAAABEAAACAAEAAQAAAAEAAAAAAAAAEgACAAEAAAABAAAAEgAAABAAAAA4aWluZgAAAAAAAgAAABVpbmZlAgAAAAABAABpb3ZsAAAAABVpbmZlAgAAAAACAABodmMyAAAAABppcmVmAAAAAAAAAA5kaW1nAAEAAQACAAAAyWlwcnAAAACoaXBjbwAAABRpc3BlAAAAAAAAAGAAAABAAAAAeGh2Y0MBA3AAAAAAAAAAAAAe8AD8/fj4AAAPAyAAAQAYQAEMAf//A3AAAAMAkAAAAwAAAwAeugJAIQABACtCAQEDcAAAAwCQAAADAAADAB6gIIEFlupJKa5uBAQMCAAAAwAIAAADAAhAIgABAAdEAcFysCJAAAAAFGlzcGUAAAAAAAAAQAAAAEAAAAAZaXBtYQAAAAAAAAACAAEBgQACAoIDAAAAKmlkYXQAAAAAAAAAAP//AGAAQAAAAAAAAAAMKAGvE4DmzsPhIKuu");
    EXPECT_FALSE(EditRenderer::decode(overlay).has_value());
    EXPECT_TRUE(HeifImage::decode(overlay).isNull());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("overlay.heic"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(overlay);
    file.close();
    EXPECT_TRUE(HeifImage::read(path, 200).isNull());
    EXPECT_TRUE(ImageThumbnail::image(path, 200).isNull());
}
