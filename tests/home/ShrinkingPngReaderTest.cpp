/*
 * Checks a PNG reader that decodes and shrinks in one step, comparing it with answers reached
 * another way: block means computed here from the uncompressed source, Qt's own decoding, and a
 * table of worked sizes. Seeded noise encoded by Qt supplies the readable pictures. Small PNGs
 * assembled chunk by chunk supply headers that promise more than their data holds, or a layout the
 * reader turns down.
 */
#include "home/ShrinkingPngReader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// PNG is lossless, so what is read back can be compared exactly with the image given here.
QByteArray encode(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The length counts the data alone, while the CRC covers the kind and the data. An empty chunk
// such as IEND therefore has length 0 and the CRC of its four letters.
QByteArray chunk(const char *kind, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), bytes.data());
    const QByteArray body = QByteArray(kind) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.data()), uInt(body.size()))), crc.data());
    return bytes + body + crc;
}

// A PNG written by hand: 8-bit RGB rows (each with its filter byte) compressed as they are given.
QByteArray handMadePng(quint32 width, quint32 height, bool interlaced, const QByteArray &rows)
{
    // Bytes 10 and 11 stay zero, the only compression and filter methods PNG defines.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;   // bits a channel
    header[9] = 2;   // RGB
    header[12] = interlaced ? 1 : 0;
    // qCompress puts the length before zlib's stream.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(rows).sliced(4))
        + chunk("IEND", {});
}

// The seed makes a picture repeatable. Neighbouring pixels are unrelated, so a mean taken over the
// wrong block shows up at once.
QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000u | random.bounded(0x1000000u);
    }
    return image;
}

// The mean of each block of factor x factor pixels, premultiplied, rounded to the nearest.
QRgb blockMean(const QImage &source, int column, int row, int factor)
{
    // Premultiplying before the sums weighs each colour by its alpha, which is what keeps clear
    // pixels from tinting the mean.
    const QImage block = source.copy(column * factor, row * factor, factor, factor)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int sums[4] = {};
    for (int y = 0; y < factor; ++y) {
        for (int x = 0; x < factor; ++x) {
            const QRgb pixel = block.pixel(x, y);
            sums[0] += qRed(pixel);
            sums[1] += qGreen(pixel);
            sums[2] += qBlue(pixel);
            sums[3] += qAlpha(pixel);
        }
    }
    const int count = factor * factor;
    // Adding half the count rounds to nearest: for a 4x4 block a sum of 40 gives 56 / 16 less the
    // half step, that is (40 + 8) / 16 = 3, while 39 gives 47 / 16 = 2.
    const auto mean = [count](int sum) { return (sum + count / 2) / count; };
    return qRgba(mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3]));
}

TEST(ShrinkingPngReaderTest, EachPixelIsTheMeanOfTheSourcePixelsItCovers)
{
    // A 4x shrink of noise: every pixel is its 4x4 block's mean.
    const QImage source = noise({400, 880}, 11);
    // The shown size is exactly a quarter each way and below the edge limit, so each result pixel
    // covers one whole block with no fractional borders.
    const auto shrunk = ShrinkingPngReader::read(encode(source), {100, 220}, 720);
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->size(), QSize(100, 220));
    EXPECT_EQ(shrunk->format(), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < 220; row += 7) {
        for (int column = 0; column < 100; column += 3)
            ASSERT_EQ(shrunk->pixel(column, row), blockMean(source, column, row, 4)) << column << "," << row;
    }

    // Clear pixels add no colour: a half-clear red beside an opaque blue.
    QImage translucent(2, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(255, 0, 0, 128));
    translucent.setPixel(1, 0, qRgba(0, 0, 255, 255));
    const auto mixed = ShrinkingPngReader::read(encode(translucent), {}, 1);
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->size(), QSize(1, 1));
    // Premultiplied, the red is 128 at alpha 128. The means are red (128 + 0) / 2 = 64, blue 255 /
    // 2 rounded up to 128, and alpha 383 / 2 rounded up to 192.
    EXPECT_EQ(mixed->pixel(0, 0), qRgba(64, 0, 128, 192));
}

// Whatever a PNG stores (grey, palette, 16 bits, alpha), its pixels come out as Qt reads them.
TEST(ShrinkingPngReaderTest, ReadsEveryKindOfPixelAsQtDoes)
{
    QImage colours = noise({37, 23}, 5).convertToFormat(QImage::Format_ARGB32);
    // Row 3 runs from fully clear to alpha 216, so the formats with alpha have something to keep.
    // At x = 36 the factors give 252 and 216, still within a byte.
    for (int x = 0; x < colours.width(); ++x)
        colours.setPixel(x, 3, qRgba(x * 7, 200, 90, x * 6));
    const QImage::Format formats[] = {QImage::Format_RGB32,     QImage::Format_ARGB32,   QImage::Format_Grayscale8,
                                      QImage::Format_Indexed8,  QImage::Format_Mono,     QImage::Format_RGBA64,
                                      QImage::Format_Grayscale16};
    for (const QImage::Format format : formats) {
        const QImage stored = colours.convertToFormat(format);
        const QByteArray png = encode(stored);
        QImage expected;
        ASSERT_TRUE(expected.loadFromData(png, "PNG")) << format;
        // With no shown size and both edges under 720 nothing is shrunk, so the pixels can be
        // compared one for one.
        const auto read = ShrinkingPngReader::read(png, {}, 720);
        ASSERT_TRUE(read) << format;
        EXPECT_EQ(*read, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << format;
    }
}

TEST(ShrinkingPngReaderTest, ShrinksToCoverTheShownSizeWithinTheLongestEdge)
{
    // The larger of the two scales wins, so the shown size is covered, and the other edge is cut
    // to a whole number. For 1440 x 3088 shown at 114 x 265 the height asks for more, and 1440 *
    // 265 / 3088 = 123.6 becomes 123.
    const struct {
        QSize source;
        QSize shown;
        int maxEdge;
        QSize expected;
    } cases[] = {
        {{1080, 2400}, {}, 720, {324, 720}},
        {{2400, 1080}, {}, 720, {720, 324}},
        {{1440, 3088}, {114, 265}, 720, {123, 265}},   // as tall as shown, a little wider
        {{1440, 3088}, {228, 529}, 720, {246, 529}},
        {{1080, 2400}, {300, 500}, 720, {300, 666}},   // as wide as shown, taller
        {{1080, 2400}, {900, 2000}, 720, {324, 720}},  // never past the longest edge
        {{300, 500}, {600, 1000}, 720, {300, 500}},    // never enlarged
        {{3000, 1}, {10, 10}, 720, {720, 1}},          // never less than a pixel
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ShrinkingPngReader::shrunkSize(c.source, c.shown, c.maxEdge), c.expected)
            << c.source.width() << "x" << c.source.height() << " shown " << c.shown.width() << "x" << c.shown.height();
    }
}

TEST(ShrinkingPngReaderTest, RefusesWhatItCannotReadWholeAndWithinBounds)
{
    // The intact picture must read first, or the refusals below would prove nothing.
    const QByteArray good = encode(noise({64, 128}, 3));
    ASSERT_TRUE(ShrinkingPngReader::read(good, {}, 720));

    QByteArray wrongCrc = good;
    // The signature takes 8 bytes, the length 4, the kind 4 and the header data 13, which puts the
    // CRC at byte 29.
    wrongCrc[29] = char(wrongCrc[29] ^ 0x01);  // the header chunk's CRC
    // One filter byte and two RGB pixels make a complete row for a picture 2 wide, but far too
    // little for the larger sizes claimed below.
    const QByteArray pixelRow = QByteArray(1, '\0') + QByteArray(3 * 2, '\x40');
    const struct {
        const char *what;
        QByteArray bytes;
    } refused[] = {
        {"no bytes", {}},
        {"not a PNG", "not a picture at all, just some text"},
        {"cut short", good.left(good.size() / 2)},
        {"a damaged CRC", wrongCrc},
        {"rows missing", handMadePng(2, 50, false, pixelRow)},
        {"more pixels than allowed", handMadePng(20000, 20000, false, pixelRow)},
        {"wider than allowed", handMadePng(200000, 1, false, pixelRow)},
        {"interlaced", handMadePng(2, 1, true, pixelRow)},
    };
    for (const auto &r : refused) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(ShrinkingPngReader::read(r.bytes, {}, 720)) << r.what;
        // A refusal has to come quickly, whatever size the header claims.
        EXPECT_LT(timer.elapsed(), 1000) << r.what;
    }
    EXPECT_FALSE(ShrinkingPngReader::canRead(handMadePng(2, 1, true, pixelRow)));
    // Only the interlace flag and the CRC that follows from it differ between these two pictures,
    // so the flag alone decides.
    EXPECT_TRUE(ShrinkingPngReader::canRead(handMadePng(2, 1, false, pixelRow)));
}

} // namespace
