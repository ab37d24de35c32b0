#include "platform/picture/HevcCodedSize.h"
#include "platform/picture/PictureGate.h"

#include "../photoedit/HeicGrid.h"
#include "../photoedit/PictureBombs.h"
#include "../photoedit/PictureFixtures.h"
#include "support/PeakMemory.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libheif/heif.h>

#include <memory>
#include <optional>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// Six tiles of 64x64, each its own colour.
const QList<HeicGrid::Tile> &colouredTiles()
{
    static const QList<HeicGrid::Tile> tiles = [] {
        QList<HeicGrid::Tile> encoded;
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan}) {
            QImage tile(64, 64, QImage::Format_RGB32);
            tile.fill(colour);
            if (const auto one = HeicGrid::encode(tile))
                encoded.append(*one);
        }
        return encoded;
    }();
    return tiles;
}

// The primary picture as libheif itself composes it, turned and mirrored.
QImage decodedByLibheif(const QByteArray &file)
{
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    heif_image_handle *primary = nullptr;
    heif_image *decoded = nullptr;
    if (heif_context_read_from_memory_without_copy(context.get(), file.constData(), size_t(file.size()), nullptr).code
            != heif_error_Ok
        || heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(primary, heif_image_handle_release);
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, decltype(&heif_image_release)> image(decoded, heif_image_release);
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    return QImage(pixels, heif_image_get_width(image.get(), heif_channel_interleaved),
                  heif_image_get_height(image.get(), heif_channel_interleaved), stride, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

// Writes a sequence parameter set's fields as an HEVC stream codes them.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit)
            m_bits.append(bit < 32 && ((value >> bit) & 1));
    }
    void unsignedCode(quint32 value)
    {
        const quint64 coded = quint64(value) + 1;
        int length = 0;
        while ((coded >> length) > 1)
            ++length;
        bits(0, length);
        bits(quint32(coded), length + 1);
    }
    // The bytes with a stop bit, emulation-prevention bytes put in.
    QByteArray bytes() const
    {
        QList<bool> padded = m_bits;
        padded.append(true);
        while (padded.size() % 8)
            padded.append(false);
        QByteArray out;
        int zeros = 0;
        for (qsizetype at = 0; at < padded.size(); at += 8) {
            quint8 byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                byte = quint8((byte << 1) | (padded[at + bit] ? 1 : 0));
            if (zeros >= 2 && byte <= 3) {
                out += char(3);
                zeros = 0;
            }
            out += char(byte);
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    QList<bool> m_bits;
};

// The contents of an 'hvcC' box whose only parameter set codes pictures of that size.
QByteArray configurationClaiming(QSize size)
{
    BitWriter sps;
    sps.bits(0x01, 8);    // parameter set 0 of video parameter set 0, one layer, nested
    sps.bits(0, 96);      // profile, tier and level
    sps.unsignedCode(0);  // sequence parameter set 0
    sps.unsignedCode(1);  // 4:2:0
    sps.unsignedCode(quint32(size.width()));
    sps.unsignedCode(quint32(size.height()));
    sps.bits(0, 1);       // no conformance window
    sps.unsignedCode(0);  // 8-bit luma
    sps.unsignedCode(0);  // 8-bit chroma
    const QByteArray nal = QByteArray("\x42\x01", 2) + sps.bytes();
    return QByteArray(22, '\0') + char(1) + char(0x80 | 33) + QByteArray("\x00\x01", 2) + char(nal.size() >> 8)
           + char(nal.size() & 0xff) + nal;
}

QByteArray progressiveQtJpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return bytes;
}

} // namespace

// A grid decoded one tile at a time into the size asked for looks as libheif's own composition
// does, whichever way the grid is turned and mirrored, its last row and column cut at its edge.
TEST(PictureGateTest, GridTilesComposeAsLibheifComposesThem)
{
    if (colouredTiles().size() != 6)
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    struct Case
    {
        int turns;
        std::optional<int> mirror;
    };
    const Case cases[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {0, 0}, {0, 1}, {1, 0}, {3, 1}};
    for (const Case &c : cases) {
        for (const bool hidden : {true, false}) {
            SCOPED_TRACE(testing::Message() << "turns " << c.turns << ", mirror " << c.mirror.value_or(-1) << ", hidden " << hidden);
            HeicGrid grid{{150, 100}, 2, 3, colouredTiles(), [](int row, int column) { return row * 3 + column; },
                          c.turns, c.mirror, hidden, std::nullopt};
            const QByteArray file = grid.file();
            const QImage expected = decodedByLibheif(file);
            ASSERT_FALSE(expected.isNull());

            const QImage whole = PictureGate::decode(file).image;
            EXPECT_EQ(whole.size(), expected.size());
            EXPECT_LT(PictureFixtures::meanDifference(whole, expected), 3);

            const QImage fitted = PictureGate::decode(file, {60, 60}).image;
            const QImage expectedFitted = expected.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            EXPECT_EQ(fitted.size(), expectedFitted.size());
            EXPECT_LT(PictureFixtures::meanDifference(fitted, expectedFitted), 12);
        }
    }
}

// An HEVC decoder allocates for the size its stream codes, whatever the file declares: the gate
// reads that size and refuses, before decoding, a tile declared 64x64 whose stream codes
// 16000x16000.
TEST(PictureGateTest, TheStreamsOwnSizeCountsNotTheDeclaredOne)
{
    if (colouredTiles().size() != 6)
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    const std::optional<HevcCodedSize> coded = HevcCodedSize::fromConfiguration(colouredTiles().first().configuration.mid(8));
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->size, QSize(64, 64));
    EXPECT_EQ(coded->planeBytesPerPixel, 1.5);
    const std::optional<HevcCodedSize> claimed = HevcCodedSize::fromConfiguration(configurationClaiming({16000, 16000}));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->size, QSize(16000, 16000));

    HeicGrid::Tile lying = colouredTiles().first();
    const QByteArray claim = configurationClaiming({16000, 16000});
    lying.configuration = QByteArray("\0\0\0\0hvcC", 8) + claim;
    const quint32 boxSize = quint32(lying.configuration.size());
    for (int byte = 0; byte < 4; ++byte)
        lying.configuration[byte] = char(boxSize >> (24 - 8 * byte));
    const QByteArray file = HeicGrid{{64, 64}, 1, 1, {lying}, {}, 0, std::nullopt, true, std::nullopt}.file();
    DecodedPicture decoded;
    const qint64 growth = peakMemoryGrowth([&] { decoded = PictureGate::decode(file, {64, 64}); });
    EXPECT_TRUE(decoded.image.isNull());
    EXPECT_TRUE(decoded.refusal.contains(QStringLiteral("needs"))) << decoded.refusal.toStdString();
    EXPECT_LT(growth, 64 * megabyte);
}

// A progressive JPEG keeps every coefficient however small it is shown: one whose coefficients
// fit the budget is decoded (scaled to what is asked), one whose coefficients do not is refused.
TEST(PictureGateTest, ProgressiveJpegsAreDecodedWhenTheirCoefficientsFit)
{
    const QImage small = PictureFixtures::quadrants({400, 300});
    const DecodedPicture photo = PictureGate::decode(progressiveQtJpeg(small), {100, 100});
    EXPECT_EQ(photo.image.size(), QSize(100, 75));
    EXPECT_LT(PictureFixtures::meanDifference(photo.image, small.scaled(100, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 8);

    // 4:2:0, 12000x9000: 324 MB of coefficients, within the budget.
    DecodedPicture large;
    const qint64 growth = peakMemoryGrowth([&] { large = PictureGate::decode(PictureBombs::progressiveJpeg({12000, 9000}, 2), {400, 400}); });
    EXPECT_EQ(large.image.size(), QSize(400, 300));
    EXPECT_EQ(large.fullSize, QSize(12000, 9000));
    EXPECT_LT(growth, 512 * megabyte);

    // 4:4:4, 14000x14000: 1.2 GB of coefficients.
    const DecodedPicture refused = PictureGate::decode(PictureBombs::progressiveJpeg({14000, 14000}), {400, 400});
    EXPECT_TRUE(refused.image.isNull());
    EXPECT_EQ(refused.fullSize, QSize(14000, 14000));
}

// A file's size comes from outside too: one larger than any phone photo is not read at all.
TEST(PictureGateTest, AFileLargerThanAnyPhotoIsNotRead)
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("small.jpg"));
    const QString huge = folder.filePath(QStringLiteral("huge.jpg"));
    const QByteArray picture = PictureFixtures::encoded(PictureFixtures::quadrants({40, 30}), "JPEG");
    for (const QString &path : {small, huge}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    // Sparse: it takes no disk.
    ASSERT_TRUE(QFile::resize(huge, 600 * megabyte));

    EXPECT_EQ(PictureGate::readFile(small), picture);
    std::optional<QByteArray> read;
    const qint64 growth = peakMemoryGrowth([&] { read = PictureGate::readFile(huge); });
    EXPECT_FALSE(read);
    EXPECT_LT(growth, 16 * megabyte);
    EXPECT_FALSE(PictureGate::readFile(folder.filePath(QStringLiteral("missing.jpg"))));

    // The decoder reads a file itself only within the same bound, and only a regular file.
    EXPECT_EQ(PictureGate::decodeFile(small).image.size(), QSize(40, 30));
    EXPECT_TRUE(PictureGate::decodeFile(huge).image.isNull());
    EXPECT_TRUE(PictureGate::decodeFile(folder.filePath(QStringLiteral("missing.jpg"))).image.isNull());
    EXPECT_TRUE(PictureGate::decodeFile(folder.path()).image.isNull());
}
