/*
 * Builds small pictures in many formats, has the decoder pool decode each one whole and then
 * within 96x96, and counts the pixels that miss the expected colours. Three functions list the
 * kinds as pairs of closures, one for the encoded bytes and one for the expected image, and the
 * joined list parameterises a single test. Some bytes are encoded in the process, while others
 * come from a Python script that runs once and leaves its files in a temporary folder shared by
 * the kinds that need them. The tests in a process also share one decoder pool.
 */
#include "platform/picture/PictureDecoderPool.h"

#include "../photoedit/PictureFixtures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Every kind of picture the decoder reads, full size and as a thumbnail, compared pixel by pixel
// with what it must show: known colours, turned upright and in sRGB.
namespace {

// At 3:2 the longer side decides the fit: 240x160 becomes 96x64, and a picture turned on its side,
// 160x240, becomes 64x96.
constexpr QSize pictureSize(240, 160);
// The gallery's thumbnails ask for a picture within a square.
constexpr QSize thumbnailFit(96, 96);

// One test parameter. Both members that make pictures are closures, so listing the tests neither
// encodes these files nor runs the script; that happens when the kind's own test calls them.
struct Kind
{
    // Becomes part of the test's name, so it must stay distinct after '-' and '.' are both turned
    // into '_'.
    std::string name;
    // No value or an empty array means the picture could not be made, which fails the test rather
    // than skipping it.
    std::function<std::optional<QByteArray>()> bytes;
    // The full-size picture, already upright and in sRGB; the thumbnail's reference is scaled down
    // from it.
    std::function<QImage()> expected;
    // How far a channel may be off: lossy formats blur the blocks' colours a little.
    int tolerance;
};

// Four blocks, left to right and top to bottom, as make_picture_kinds.py draws them.
QImage blocks(const std::array<QRgb, 4> &colours)
{
    QImage image(pictureSize, QImage::Format_ARGB32);
    // The lower half adds 2 to the index and the right half adds 1: pixel (120, 79) takes colour
    // 1, pixel (119, 80) colour 2.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[size_t((y >= image.height() / 2 ? 2 : 0) + (x >= image.width() / 2 ? 1 : 0))]);
    return image;
}

const std::array<QRgb, 4> opaque{qRgb(255, 128, 0), qRgb(20, 40, 200), qRgb(0, 160, 60), qRgb(200, 100, 50)};

QImage inSrgb(QImage image, const QColorSpace &space)
{
    // Setting the space only labels the pixels; the conversion after it recalculates them and
    // needs that label as its source. The image is taken by value, so the caller's stays as it
    // was.
    image.setColorSpace(space);
    image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

// The stored picture as EXIF's orientation shows it, pixel by pixel.
QImage upright(const QImage &stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    // Orientations 5 to 8 swap the axes, so the shown picture is as wide as the stored one is
    // high.
    const bool sideways = orientation >= 5;
    QImage shown(sideways ? QSize(h, w) : QSize(w, h), stored.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where the stored pixel lands for orientations 1 to 8, in that order; any other
            // orientation would index outside the array. For orientation 6 in a 240x160 picture,
            // (0, 0) lands at (159, 0): a quarter turn clockwise. Each mapping is one to one, so
            // every pixel of the new image gets written.
            const std::array<QPoint, 8> placed{QPoint(x, y),         QPoint(w - 1 - x, y),     QPoint(w - 1 - x, h - 1 - y),
                                               QPoint(x, h - 1 - y), QPoint(y, x),             QPoint(h - 1 - y, x),
                                               QPoint(h - 1 - y, w - 1 - x), QPoint(y, w - 1 - x)};
            shown.setPixel(placed[size_t(orientation - 1)], stored.pixel(x, y));
        }
    }
    return shown;
}

QByteArray progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// The folder make_picture_kinds.py has written its pictures in, at the first that is asked for.
QString writtenPictures()
{
    static QTemporaryDir folder;
    // A static initialiser, so the script runs once and a failure is remembered too: later calls
    // do not try again.
    static const bool written =
        QProcess::execute(QStringLiteral("python3"),
                          {QDir(qEnvironmentVariable("QUORVANTA_SOURCE_DIR")).filePath(QStringLiteral("tests/platform/make_picture_kinds.py")),
                           folder.path()})
        == 0;
    return written ? folder.path() : QString();
}

QByteArray writtenFile(const QString &name)
{
    // A file that cannot be opened gives an empty array, which the test reports as a picture that
    // could not be made.
    QFile file(QDir(writtenPictures()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pictures make_picture_kinds.py writes byte by byte, with the pixels each must show.
QList<Kind> writtenKinds()
{
    QList<Kind> kinds;
    for (const char *name : {"palette-1bit.png", "palette-2bit.png", "palette-4bit.png", "palette-8bit.png", "palette-8bit-trns.png",
                             "grey-1bit.png", "grey-8bit.png", "grey-8bit-trns.png", "grey-16bit.png", "rgba-16bit.png",
                             "rgba-16bit-interlaced.png", "rgb-8bit-interlaced.png", "four-colours.gif"}) {
        const QString file = QString::fromLatin1(name);
        kinds.append({name, [=] { return std::optional(writtenFile(file)); },
                      [=] {
                          const QByteArray pixels = writtenFile(file + QStringLiteral(".rgba"));
                          // 240 x 160 pixels of 4 bytes are 153600 bytes. Any other length gives a
                          // null image, whose size does not match a decoded picture, instead of a
                          // read past the end.
                          if (pixels.size() != pictureSize.width() * pictureSize.height() * 4)
                              return QImage();
                          // This QImage only borrows the array's memory, which goes away when the
                          // closure returns; copy() gives the result its own pixels.
                          return QImage(reinterpret_cast<const uchar *>(pixels.constData()), pictureSize.width(), pictureSize.height(),
                                        QImage::Format_RGBA8888)
                              .copy();
                      },
                      2});
    }
    return kinds;
}

QList<Kind> jpegKinds()
{
    const QImage colours = blocks(opaque);
    QList<Kind> kinds{
        {"jpeg-grey", [=] { return std::optional(PictureFixtures::encoded(colours.convertToFormat(QImage::Format_Grayscale8), "JPEG")); },
         [=] { return colours.convertToFormat(QImage::Format_Grayscale8); }, 8},
        {"jpeg-progressive", [=] { return std::optional(progressiveJpeg(colours)); }, [=] { return colours; }, 10},
        {"jpeg-adobe-rgb",
         [=] { return std::optional(PictureFixtures::withIccProfile(PictureFixtures::encoded(colours, "JPEG"), QColorSpace(QColorSpace::AdobeRgb).iccProfile())); },
         [=] { return inSrgb(colours, QColorSpace::AdobeRgb); }, 10},
        {"jpeg-display-p3",
         [=] { return std::optional(PictureFixtures::withIccProfile(PictureFixtures::encoded(colours, "JPEG"), QColorSpace(QColorSpace::DisplayP3).iccProfile())); },
         [=] { return inSrgb(colours, QColorSpace::DisplayP3); }, 10},
    };
    // Inks stored inverted: what shows is each of C, M, Y scaled by K.
    const std::array<QRgb, 4> inks{qRgba(255, 128, 0, 255), qRgba(20, 40, 200, 255), qRgba(255, 255, 255, 128), qRgba(0, 160, 60, 200)};
    // The alpha slot of each ink holds K. The last one is (0, 160, 60) with K 200: 160 * 200 / 255
    // is 125 and 60 * 200 / 255 is 47.
    const std::array<QRgb, 4> shown{qRgb(255, 128, 0), qRgb(20, 40, 200), qRgb(128, 128, 128), qRgb(0, 125, 47)};
    for (const bool ycck : {false, true})
        kinds.append({ycck ? "jpeg-ycck" : "jpeg-cmyk", [=] { return std::optional(PictureFixtures::cmykJpeg(blocks(inks), ycck)); },
                      [=] { return blocks(shown); }, 10});
    // The tag is added to the same unturned JPEG each time, so the decoder has to do the turning.
    for (int orientation = 1; orientation <= 8; ++orientation)
        kinds.append({"jpeg-orientation-" + std::to_string(orientation),
                      [=] { return std::optional(PictureFixtures::withOrientation(PictureFixtures::encoded(colours, "JPEG"), quint16(orientation))); },
                      [=] { return upright(colours, orientation); }, 10});
    return kinds;
}

QList<Kind> otherKinds()
{
    const QImage colours = blocks(opaque);
    // Opaque, half and not at all.
    const QImage translucent = blocks({qRgba(255, 128, 0, 255), qRgba(20, 40, 200, 128), qRgba(0, 160, 60, 0), qRgba(200, 100, 50, 255)});
    // The embedded thumbnails are 120x80, larger than the 96x64 asked for, so drawing from them
    // needs no enlarging.
    return {
        {"bmp", [=] { return std::optional(PictureFixtures::encoded(colours, "BMP")); }, [=] { return colours; }, 2},
        {"heic-alpha", [=] { return PictureFixtures::heicOf(translucent); }, [=] { return translucent; }, 16},
        {"heic-nclx-display-p3", [=] { return PictureFixtures::heicOf(colours, {12, {}}); },
         [=] { return inSrgb(colours, QColorSpace::DisplayP3); }, 16},
        {"heic-icc-adobe-rgb", [=] { return PictureFixtures::heicOf(colours, {0, QColorSpace(QColorSpace::AdobeRgb).iccProfile()}); },
         [=] { return inSrgb(colours, QColorSpace::AdobeRgb); }, 16},
        // The thumbnail, which the small size is drawn from, declares no colour: the primary's holds.
        {"heic-thumbnail-of-nclx-display-p3", [=] { return PictureFixtures::heicOf(colours, {12, {}}, colours.scaled(120, 80)); },
         [=] { return inSrgb(colours, QColorSpace::DisplayP3); }, 16},
        {"heic-thumbnail-of-icc-adobe-rgb",
         [=] { return PictureFixtures::heicOf(colours, {0, QColorSpace(QColorSpace::AdobeRgb).iccProfile()}, colours.scaled(120, 80)); },
         [=] { return inSrgb(colours, QColorSpace::AdobeRgb); }, 16},
    };
}

// The share of pixels off by more than the tolerance in some channel (premultiplied, as shown),
// with the first of them described.
std::pair<double, std::string> offPixels(const QImage &decoded, const QImage &expected, int tolerance)
{
    // Premultiplied, a fully transparent pixel is zero in each channel, so a colour lost under
    // zero alpha does not count as a difference.
    const QImage a = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int off = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                        std::abs(qAlpha(p) - qAlpha(q))});
            // The increment runs only for a pixel past the tolerance, so it counts them all while
            // only the first is described.
            if (worst > tolerance && off++ == 0)
                first = QStringLiteral("(%1,%2): %3 where %4 is expected").arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0')).toStdString();
        }
    }
    // The caller must have checked that both images have the same, non-empty size: the loops
    // follow the decoded one alone, and its area is the divisor.
    return {double(off) / (a.width() * a.height()), first};
}

class PictureKindsTest : public testing::TestWithParam<Kind>
{
protected:
    static PictureDecoderPool &pool()
    {
        // Constructed at the first call and kept until the program ends, so later kinds use the
        // same pool.
        static PictureDecoderPool decoders(PictureDecoderPool::installedProgram());
        return decoders;
    }
};

// Blocks' edges blur when a picture is shrunk or its colours are subsampled: a few pixels there
// may be off, never a block.
constexpr double edgeShare = 0.04;

} // namespace

TEST_P(PictureKindsTest, ShowsItsColoursFullSizeAndAsAThumbnail)
{
    const Kind &kind = GetParam();
    const std::optional<QByteArray> bytes = kind.bytes();
    ASSERT_TRUE(bytes && !bytes->isEmpty()) << "the picture could not be made here";
    const QImage expected = kind.expected();

    const DecodedPicture full = pool().decode(*bytes, {});
    // Must stop the test on a mismatch, as the comparison below reads both images at the same
    // coordinates. A refused picture ends here too, with its reason printed.
    ASSERT_EQ(full.image.size(), expected.size()) << full.refusal.toStdString();
    // Of 38400 pixels, 1536 may be off. A wrong block would be 9600, a quarter of the picture, so
    // it cannot pass as blurred edges.
    const auto [fullOff, fullFirst] = offPixels(full.image, expected, kind.tolerance);
    EXPECT_LE(fullOff, edgeShare) << "full size, first off at " << fullFirst;

    const DecodedPicture thumbnail = pool().decode(*bytes, thumbnailFit);
    ASSERT_EQ(thumbnail.image.size(), expected.size().scaled(thumbnailFit, Qt::KeepAspectRatio)) << thumbnail.refusal.toStdString();
    // Premultiplied before smoothing, so the colour hidden in transparent pixels does not bleed
    // into their neighbours. The size is already the exact target, hence no aspect ratio to keep.
    const QImage shrunk = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(thumbnail.image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto [thumbnailOff, thumbnailFirst] = offPixels(thumbnail.image, shrunk, kind.tolerance);
    EXPECT_LE(thumbnailOff, edgeShare) << "thumbnail, first off at " << thumbnailFirst;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureKindsTest, testing::ValuesIn(writtenKinds() + jpegKinds() + otherKinds()),
                         [](const testing::TestParamInfo<Kind> &info) {
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "palette-1bit.png" becomes "palette_1bit_png".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
