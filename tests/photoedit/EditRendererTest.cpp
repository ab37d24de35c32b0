/*
 * Renders edits of generated pictures through EditRenderer::renderEdit and compares the PNG that
 * comes back with the expected result. Lossless PNG sources are checked at chosen pixels, JPEG and
 * HEIC ones by their mean difference from a drawn reference, since lossy coding changes pixel
 * values. Together the expected values fix the order of the steps: orientation tag, mirror,
 * clockwise turns, then crop.
 */
#include "photoedit/EditRenderer.h"

#include "PictureFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace PictureFixtures;

namespace {

// A missing result is recorded as a failure and becomes a null image instead of being
// dereferenced. ASSERT macros cannot be used here because they need a function returning void.
QImage decodedPng(const std::optional<QByteArray> &png)
{
    EXPECT_TRUE(png);
    if (!png)
        return {};
    EXPECT_TRUE(png->startsWith("\x89PNG\r\n\x1a\n"));
    return QImage::fromData(*png, "PNG");
}

QImage fourColours(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The right and lower parts take what the halves leave, so an odd size is still covered: width
    // 5 splits into 2 and 3.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, topLeft);
    painter.fillRect(w, 0, size.width() - w, h, topRight);
    painter.fillRect(0, h, w, size.height() - h, bottomLeft);
    painter.fillRect(w, h, size.width() - w, size.height() - h, bottomRight);
    return image;
}

} // namespace

// Where two pixels of a 4 x 3 picture land: mirror first, then clockwise quarter turns.
TEST(EditRendererTest, TurnsAndMirrorMovePixelsExactly)
{
    const QImage source = numbered(4, 3);
    const QByteArray png = encoded(source, "PNG");
    struct Case
    {
        int turns;
        bool flip;
        QSize size;
        QPoint origin;  // where source pixel (0,0) lands
        QPoint second;  // where source pixel (1,0) lands
    };
    // Mirror with one turn: (0,0) goes to (3,0) in the 4 x 3 picture, and a clockwise turn takes
    // (x,y) to (2-y,x), giving (2,3). Turning first would end at (0,0), so the case tells the two
    // orders apart. Turns count modulo 4, negative ones included: -1 equals 3.
    const Case cases[] = {
        {0, false, {4, 3}, {0, 0}, {1, 0}},  {1, false, {3, 4}, {2, 0}, {2, 1}}, {2, false, {4, 3}, {3, 2}, {2, 2}},
        {3, false, {3, 4}, {0, 3}, {0, 2}},  {-1, false, {3, 4}, {0, 3}, {0, 2}}, {4, false, {4, 3}, {0, 0}, {1, 0}},
        {-4, false, {4, 3}, {0, 0}, {1, 0}}, {0, true, {4, 3}, {3, 0}, {2, 0}},   {1, true, {3, 4}, {2, 3}, {2, 2}},
        {-1, true, {3, 4}, {0, 0}, {0, 1}},  {2, true, {4, 3}, {0, 2}, {1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "turns " << c.turns << " flip " << c.flip);
        const QImage out = decodedPng(EditRenderer::renderEdit(png, PhotoEdit{c.turns, c.flip, std::nullopt}));
        // Stops the test on a wrong size, before pixel() could be asked for a point outside the
        // picture.
        ASSERT_EQ(out.size(), c.size);
        EXPECT_EQ(out.pixel(c.origin), source.pixel(0, 0));
        EXPECT_EQ(out.pixel(c.second), source.pixel(1, 0));
    }
}

TEST(EditRendererTest, CropTakesWholePixelsAndIgnoresSlivers)
{
    struct Case
    {
        QSize picture;
        QRectF crop;
        QRect expected;
    };
    // In the fourth case the left edge 100.5 goes down to 100 and the right edge 300.5 up to 301,
    // hence 201 columns. In the last, 900 + 500 is cut at 1000, leaving 100.
    const Case cases[] = {
        {{400, 300}, {0.5, 0, 0.5, 1}, {200, 0, 200, 300}},
        {{1000, 100}, {0, 0, 0.02, 1}, {0, 0, 1000, 100}},      // a side of exactly 0.02 is ignored
        {{1000, 100}, {0, 0, 0.021, 1}, {0, 0, 21, 100}},
        {{1000, 100}, {0.1005, 0, 0.2, 1}, {100, 0, 201, 100}},  // origin down, far edge up
        {{1000, 100}, {0.9, 0.5, 0.5, 0.9}, {900, 50, 100, 50}}, // kept inside the picture
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.crop.x() << "," << c.crop.width());
        const QImage source = numbered(c.picture.width(), c.picture.height());
        const QImage out = decodedPng(EditRenderer::renderEdit(encoded(source, "PNG"), PhotoEdit{0, false, c.crop}));
        ASSERT_EQ(out.size(), c.expected.size());
        EXPECT_EQ(out.pixel(0, 0), source.pixel(c.expected.topLeft()));
        EXPECT_EQ(out.pixel(out.width() - 1, out.height() - 1), source.pixel(c.expected.bottomRight()));
    }
}

// Phone JPEGs, with and without an orientation tag, against pictures drawn as they must come out.
TEST(EditRendererTest, EditedPhotosMatchReferencePictures)
{
    const QByteArray plain = encoded(quadrants({64, 48}), "JPEG");
    const QByteArray turnedBySensor = withOrientation(plain, 6);  // shown turned clockwise
    struct Case
    {
        const char *name;
        QByteArray bytes;
        PhotoEdit edit;
        QImage reference;
    };
    // The plain picture has red and green above blue and yellow. In the last case the tag gives
    // blue, red over yellow, green; the mirror red, blue over green, yellow; the turn green, red
    // over yellow, blue. The left half is then green above yellow, so the crop is measured on the
    // turned picture.
    const Case cases[] = {
        {"tag applied", turnedBySensor, {}, fourColours({48, 64}, Qt::blue, Qt::red, Qt::yellow, Qt::green)},
        {"left turn", plain, {-1, false, std::nullopt}, fourColours({48, 64}, Qt::green, Qt::yellow, Qt::red, Qt::blue)},
        {"tag, mirror, turn, left half", turnedBySensor, {1, true, QRectF(0, 0, 0.5, 1)},
         fourColours({32, 48}, Qt::green, Qt::green, Qt::yellow, Qt::yellow)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage out = decodedPng(EditRenderer::renderEdit(c.bytes, c.edit));
        EXPECT_LT(meanDifference(out, c.reference), 4.0);
    }
}

TEST(EditRendererTest, BytesThatAreNoPictureGiveNothing)
{
    EXPECT_FALSE(EditRenderer::renderEdit(QByteArray(), PhotoEdit{}));
    EXPECT_FALSE(EditRenderer::renderEdit(QByteArray("not a picture at all"), PhotoEdit{1, true, std::nullopt}));
    const QByteArray jpeg = encoded(quadrants({64, 48}), "JPEG");
    // Twenty bytes still begin like a JPEG but hold no picture data.
    EXPECT_FALSE(EditRenderer::renderEdit(jpeg.left(20), PhotoEdit{}));
}

TEST(EditRendererTest, HeicPhotosAreEditedLikeJpegs)
{
    const std::optional<QByteArray> heic = heicOf(quadrants({64, 48}));
    if (!heic)
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    const QImage out = decodedPng(EditRenderer::renderEdit(*heic, PhotoEdit{1, false, std::nullopt}));
    EXPECT_LT(meanDifference(out, fourColours({48, 64}, Qt::blue, Qt::red, Qt::yellow, Qt::green)), 6.0);
}
