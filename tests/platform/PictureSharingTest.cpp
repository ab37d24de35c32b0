// Each picture file is decoded once for every request at its size or smaller, counted in the
// decoder programs.
#include "platform/picture/DecodedPictureCache.h"
#include "platform/picture/PictureGate.h"

#include "../photoedit/HeicGrid.h"
#include "../photoedit/PictureFixtures.h"
#include "support/DecodeCount.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <memory>
#include <stdexcept>

namespace {

// A camera photo's proportions, large enough that a thumbnail is decoded scaled.
const QSize photoSize(4000, 3000);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray photoOf(QColor colour, QSize size = photoSize)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return PictureFixtures::encoded(image, "JPEG");
}

bool near(QColor one, QColor other)
{
    return std::abs(one.red() - other.red()) < 8 && std::abs(one.green() - other.green()) < 8
        && std::abs(one.blue() - other.blue()) < 8;
}

class PictureSharingTest : public ::testing::Test
{
protected:
    // Before the first decoder starts, so every decoder of this program counts.
    static void SetUpTestSuite() { count = std::make_unique<DecodeCount>(); }
    static void TearDownTestSuite() { count.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(count->isValid() && folder.isValid());
        count->reset();
    }

    static int decodes() { return count->taken(); }

    QString photo(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    static inline std::unique_ptr<DecodeCount> count;
    QTemporaryDir folder;
};

TEST_F(PictureSharingTest, ThreeViewsAskingForOnePhotoAtOnceShareOneDecode)
{
    // The home page's recent photo, a gallery cell and a larger cell, each scaled from the one decode.
    const QString path = photo(QStringLiteral("photo.jpg"), PictureFixtures::encoded(PictureFixtures::quadrants(photoSize), "JPEG"));
    const QList<int> sides{220, 300, 400};
    QList<QFuture<DecodedPicture>> views;
    for (const int side : sides)
        views.append(QtConcurrent::run([path, side] { return PictureGate::decodeFile(path, QSize(side, side)); }));

    for (qsizetype view = 0; view < views.size(); ++view) {
        const DecodedPicture decoded = views[view].result();
        const int side = sides[view];
        SCOPED_TRACE(side);
        EXPECT_EQ(decoded.image.size(), QSize(side, side * 3 / 4));
        EXPECT_EQ(decoded.fullSize, photoSize);
        EXPECT_TRUE(near(decoded.image.pixelColor(side / 8, side / 16), Qt::red));
        EXPECT_TRUE(near(decoded.image.pixelColor(side * 7 / 8, side * 5 / 8), Qt::yellow));
    }
    EXPECT_EQ(decodes(), 1);
}

// What a later request for a photo decoded once as a thumbnail gets, and whether it decodes again.
TEST_F(PictureSharingTest, ALaterRequestDecodesAgainOnlyForALargerSizeOrAChangedPhoto)
{
    enum class Change { None, Replaced, RewrittenInPlace };
    struct Case
    {
        const char *name;
        Change change;
        QSize fit;
        QSize expectedSize;
        QColor expectedColour;
        int expectedDecodes;
    };
    const QSize newSize(3200, 2400);
    const Case cases[] = {
        {"a smaller view", Change::None, {120, 120}, {120, 90}, Qt::green, 1},
        {"the whole photo", Change::None, {}, photoSize, Qt::green, 2},
        {"a photo replaced by another under its name", Change::Replaced, {220, 220}, {220, 165}, Qt::magenta, 2},
        {"a photo written over", Change::RewrittenInPlace, {220, 220}, {220, 165}, Qt::magenta, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        count->reset();
        const QString path = photo(QString::fromUtf8(c.name) + QStringLiteral(".jpg"), photoOf(Qt::green));
        ASSERT_TRUE(near(PictureGate::decodeFile(path, {220, 220}).image.pixelColor(0, 0), Qt::green));
        if (c.change == Change::Replaced) {
            const QString other = photo(QStringLiteral("other.jpg"), photoOf(Qt::magenta, newSize));
            ASSERT_TRUE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (c.change == Change::RewrittenInPlace) {
            ASSERT_TRUE(writeFile(path, photoOf(Qt::magenta, newSize)));
        }

        const DecodedPicture later = PictureGate::decodeFile(path, c.fit);
        EXPECT_EQ(later.image.size(), c.expectedSize);
        EXPECT_TRUE(near(later.image.pixelColor(later.image.width() / 2, later.image.height() / 2), c.expectedColour));
        EXPECT_EQ(decodes(), c.expectedDecodes);
    }
}

// A phone's HEIC: a green grid with a magenta 320x240 thumbnail of its own, so a picture shows
// which of them it was drawn from. Empty when libheif has no HEVC encoder here.
QByteArray phoneHeic()
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(Qt::green);
    QImage thumbnail(320, 240, QImage::Format_RGB32);
    thumbnail.fill(Qt::magenta);
    const auto tiles = HeicGrid::encode(tile);
    const auto small = HeicGrid::encode(thumbnail);
    if (!tiles || !small)
        return {};
    return HeicGrid{{1280, 960}, 4, 5, {*tiles}, {}, 0, std::nullopt, true, small}.file();
}

// A view whose picture the photo's own thumbnail covers in device pixels is drawn from it, however
// large the shared decode is; a larger view and the preview decode the photo itself.
TEST_F(PictureSharingTest, AHeicsOwnThumbnailServesEveryViewItCovers)
{
    const QByteArray heic = phoneHeic();
    ASSERT_FALSE(heic.isEmpty()) << "no HEVC encoder to make the photo";
    const QString path = photo(QStringLiteral("phone.heic"), heic);
    struct Case
    {
        const char *view;
        QSize fit;
        QColor expectedColour;
        int expectedDecodes;
    };
    const Case cases[] = {
        {"a gallery cell", {130, 130}, Qt::magenta, 1},
        {"the home page's recent photo", {220, 220}, Qt::magenta, 1},
        {"a gallery cell at twice the pixels", {260, 260}, Qt::magenta, 1},
        {"the largest gallery cell", {400, 400}, Qt::green, 2},
        {"the preview", {}, Qt::green, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        const DecodedPicture decoded = PictureGate::decodeFile(path, c.fit);
        EXPECT_EQ(decoded.image.size(), c.fit.isValid() ? QSize(1280, 960).scaled(c.fit, Qt::KeepAspectRatio) : QSize(1280, 960));
        EXPECT_EQ(decoded.fullSize, QSize(1280, 960));
        EXPECT_TRUE(near(decoded.image.pixelColor(decoded.image.width() / 2, decoded.image.height() / 2), c.expectedColour));
        EXPECT_EQ(decodes(), c.expectedDecodes);
    }
}

// A decode that throws hands its failure to the request that made it and to those waiting for
// it, and leaves nothing behind: the next request decodes the picture anew.
TEST(DecodedPictureCacheTest, ADecodeThatThrowsIsForgotten)
{
    DecodedPictureCache cache(64LL * 1024 * 1024);
    const PictureIdentity identity;
    const auto picture = [](QSize) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::green);
        return DecodedPicture{image, {4000, 3000}, {}};
    };
    std::latch decoding(1);
    std::latch waiterStarted(1);
    const auto failing = [&](QSize, QSize) -> DecodedPicture {
        decoding.count_down();
        waiterStarted.wait();
        throw std::runtime_error("decoder gone");
    };
    std::future<DecodedPicture> first = std::async(std::launch::async, [&] { return cache.fitted(identity, {200, 200}, failing); });
    decoding.wait();
    // A request made while the failing decode is under way either waits for it and gets its
    // failure or, arriving after it, decodes on its own: never a picture kept from the failure.
    bool waiterDecoded = false;
    std::future<DecodedPicture> waiter = std::async(std::launch::async, [&] {
        waiterStarted.count_down();
        return cache.fitted(identity, {220, 220}, [&](QSize fit, QSize) {
            waiterDecoded = true;
            return picture(fit);
        });
    });
    EXPECT_THROW(first.get(), std::runtime_error);
    try {
        const DecodedPicture waited = waiter.get();
        EXPECT_TRUE(waiterDecoded);
        EXPECT_EQ(waited.image.size(), QSize(220, 165));
    } catch (const std::runtime_error &) {
        EXPECT_FALSE(waiterDecoded);
    }

    int decodes = 0;
    const DecodedPicture later = cache.fitted(identity, {200, 200}, [&](QSize fit, QSize) {
        ++decodes;
        return picture(fit);
    });
    EXPECT_EQ(later.image.size(), QSize(200, 150));
    EXPECT_EQ(decodes, waiterDecoded ? 0 : 1);
}

// The cache holds at most its bytes: the photo used least recently leaves first and is decoded
// again when asked for.
TEST(DecodedPictureCacheTest, KeepsAtMostItsBytesLettingTheLeastRecentlyUsedGo)
{
    const QSize thumbnail(DecodedPictureCache::smallestDecode, DecodedPictureCache::smallestDecode * 3 / 4);
    const qint64 pictureBytes = qint64(thumbnail.width()) * thumbnail.height() * 4;
    DecodedPictureCache cache(4 * pictureBytes);
    QList<int> decoded;
    const auto ask = [&](int photo) {
        PictureIdentity identity;
        identity.inode = ino_t(photo);
        const DecodedPicture picture = cache.fitted(identity, {200, 200}, [&](QSize, QSize) {
            decoded.append(photo);
            QImage image(thumbnail, QImage::Format_RGB32);
            image.fill(QColor(photo, 0, 0));
            return DecodedPicture{image, {4000, 3000}, {}};
        });
        EXPECT_EQ(picture.image.pixelColor(0, 0), QColor(photo, 0, 0));
    };

    for (const int photo : {1, 2, 3, 4, 1, 5, 1, 2})
        ask(photo);
    // 5 pushed out 2, the least recently used once 1 was asked for again.
    EXPECT_EQ(decoded, (QList<int>{1, 2, 3, 4, 5, 2}));
}

} // namespace
