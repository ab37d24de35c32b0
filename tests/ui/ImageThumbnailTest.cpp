/*
 * Writes pictures of known colours and sizes into a temporary folder, has ImageThumbnail shrink
 * them and checks the size and a few pixels of the result. Most tests go through thumbnail(),
 * which waits for the asynchronous PNG data and decodes it again; the memory test calls the
 * synchronous image() directly. Red and blue halves make a wrong turn or a wrong frame visible,
 * with thresholds loose enough for lossy formats.
 */
#include "ui/ImageThumbnail.h"

#include "support/PeakMemory.h"

#include <QCoro/QCoroTask>
#include <cstring>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libheif/heif.h>

namespace {

class ImageThumbnailTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.filePath(name); }

    QString writeImage(const QString &name, const QImage &image,
                       QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
    {
        // The file name's suffix picks the format. The transformation must be set before write(),
        // which stores it with the picture.
        QImageWriter writer(path(name));
        writer.setTransformation(transformation);
        // ASSERT works only in functions returning void, so a failed write is recorded here and
        // the path is still returned.
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path(name);
    }

    static std::optional<QImage> thumbnail(const QString &file, qreal maxPixel)
    {
        // waitFor runs the event loop until the coroutine is done, which lets the tests stay
        // ordinary functions.
        const auto png = QCoro::waitFor(ImageThumbnail::data(file, maxPixel));
        if (!png)
            return std::nullopt;
        EXPECT_TRUE(png->startsWith("\x89PNG"));
        return QImage::fromData(*png, "PNG");
    }

    // Made anew for each test and deleted with its files afterwards.
    QTemporaryDir folder;
};

// Left half red, right half blue: shows which way the picture was turned.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    return image;
}

// The picture as the phones store it: HEVC in a HEIF file, made with libheif's encoder.
bool writeHeic(const QString &file, const QImage &picture)
{
    // RGB888 has the three bytes per pixel, in the order red, green, blue, that libheif's
    // interleaved RGB expects.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_image *image = nullptr;
    // The chain stops at the first failure, leaving later pointers null; the releases below check
    // for that.
    bool written = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok
                   && heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                        &image).code == heif_error_Ok
                   && heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code
                          == heif_error_Ok;
    if (written) {
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // Rows are copied one by one because both sides may pad them differently: 640 pixels are
        // 1920 bytes, but the plane's stride can be larger.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_encoder_set_lossy_quality(encoder, 90);
        written = heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok
                  && heif_context_write_to_file(context, QFile::encodeName(file).constData()).code == heif_error_Ok;
    }
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return written;
}

} // namespace

TEST_F(ImageThumbnailTest, HeicPhotosGetThumbnailsToo)
{
    // Cached copies carry no file extension; the content decides.
    ASSERT_TRUE(writeHeic(path("photo.img"), halves(640, 480)));
    const auto result = thumbnail(path("photo.img"), 200);
    ASSERT_TRUE(result);
    // 200 / 640 = 0.3125, and 480 * 0.3125 = 150. The pixels tested lie 80 away from the colour
    // border at x = 100.
    EXPECT_EQ(result->size(), QSize(200, 150));
    EXPECT_GT(qRed(result->pixel(20, 75)), 200);
    EXPECT_GT(qBlue(result->pixel(180, 75)), 200);

    QFile broken(path("broken.heic"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Just the 24-byte file type box, with no picture after it. The explicit length keeps the zero
    // bytes, and the literal is split because the "f" would otherwise be read as part of the hex
    // escape.
    broken.write(QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0heicmif1", 24));
    broken.close();
    EXPECT_FALSE(thumbnail(path("broken.heic"), 200));
}

TEST_F(ImageThumbnailTest, LargePhotoShrinksToTheMaximumKeepingItsShape)
{
    const auto result = thumbnail(writeImage("photo.jpg", halves(4000, 3000)), 220);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(220, 165));
}

TEST_F(ImageThumbnailTest, PhotoIsDecodedAtThumbnailSize)
{
    // The full 4000x3000 picture takes 46 MiB; decoded at an eighth of its sides, under 2 MiB.
    const QString photo = writeImage("big.jpg", halves(4000, 3000));
    QImage result;
    // The photo is already written, so just the decoding and scaling run inside the measured call.
    const qint64 growth = peakMemoryGrowth([&] { result = ImageThumbnail::image(photo, 400); });
    EXPECT_EQ(result.size(), QSize(400, 300));
    EXPECT_LT(growth, 16 * 1024 * 1024);
}

TEST_F(ImageThumbnailTest, SmallImageKeepsItsSize)
{
    const auto result = thumbnail(writeImage("small.png", halves(120, 80)), 400);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(120, 80));
}

TEST_F(ImageThumbnailTest, SidewaysPhotoComesOutUpright)
{
    // Stored 400x300 with the "rotate 90 degrees clockwise" tag: shown 300 wide, 400 tall, the
    // stored left (red) half on top.
    const auto result = thumbnail(writeImage("sideways.jpg", halves(400, 300), QImageIOHandler::TransformationRotate90), 200);
    ASSERT_TRUE(result);
    // The limit applies to the upright picture: 300x400 with its longer side brought to 200 gives
    // 150x200.
    EXPECT_EQ(result->size(), QSize(150, 200));
    EXPECT_GT(qRed(result->pixel(75, 20)), 200);
    EXPECT_GT(qBlue(result->pixel(75, 180)), 200);
}

TEST_F(ImageThumbnailTest, AnimatedImageGivesItsFirstFrame)
{
    const QString gif = path("animated.gif");
    QProcess ffmpeg;
    // Each source lasts 0.5 s at 2 frames a second, which is one frame, so the joined file holds a
    // red frame and then a blue one.
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "color=c=red:s=64x32:r=2:d=0.5",
                            "-f", "lavfi", "-i", "color=c=blue:s=64x32:r=2:d=0.5", "-filter_complex",
                            "[0][1]concat=n=2:v=1", gif});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();

    const auto result = thumbnail(gif, 220);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(64, 32));
    EXPECT_GT(qRed(result->pixel(32, 16)), 200);
    EXPECT_LT(qBlue(result->pixel(32, 16)), 60);
}

TEST_F(ImageThumbnailTest, FilesThatAreNoImagesGiveNothing)
{
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    // Unreadable content and a missing file end alike, in no data instead of an empty picture.
    EXPECT_FALSE(thumbnail(path("notes.txt"), 220));
    EXPECT_FALSE(thumbnail(path("missing.jpg"), 220));
}
