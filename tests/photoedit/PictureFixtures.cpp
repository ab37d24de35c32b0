/*
 * Makes test pictures in memory and hands them back as bytes or images, using libheif for HEIC,
 * libjpeg for the JPEGs written row by row and Qt for the rest. heicOf turns each QImage into a
 * libheif image, encodes it into one context and writes that context out at the end. quadrantsJpeg
 * and cmykJpeg share one JPEG writer and differ in the rows, colour spaces and quality they give
 * it. withOrientation and withIccProfile splice a metadata segment into finished JPEG bytes, and
 * meanDifference tells how far two pictures are apart.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QPainter>

#include <libheif/heif.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include <jpeglib.h>

namespace PictureFixtures {

namespace {

// The picture as libheif's RGB image, declaring the colour asked for.
heif_image *heifImageOf(const QImage &picture, const HeicColour &colour)
{
    // This flag picks the libheif chroma, the QImage format and the bytes per pixel of the copy
    // below. The three must agree, or rows are copied with the wrong length.
    const bool alpha = picture.hasAlphaChannel();
    heif_image *image = nullptr;
    heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const QImage rgb = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Both sides may pad their rows, each in its own way, so the copy goes row by row: five RGB
    // pixels are 15 bytes of samples in a 16-byte QImage line, while libheif reports its own
    // stride.
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * (alpha ? 4 : 3));
    if (colour.nclxPrimaries) {
        heif_color_profile_nclx *nclx = heif_nclx_color_profile_alloc();
        heif_nclx_color_profile_set_color_primaries(nclx, uint16_t(colour.nclxPrimaries));
        heif_nclx_color_profile_set_transfer_characteristics(nclx, heif_transfer_characteristic_IEC_61966_2_1);
        heif_nclx_color_profile_set_matrix_coefficients(nclx, heif_matrix_coefficients_ITU_R_BT_601_6);
        heif_image_set_nclx_color_profile(image, nclx);
        heif_nclx_color_profile_free(nclx);
    }
    // "prof" marks the bytes as an unrestricted ICC profile. It is set independently of the 'nclx'
    // profile above, so a picture can be given either, both or neither.
    if (!colour.iccProfile.isEmpty())
        heif_image_set_raw_color_profile(image, "prof", colour.iccProfile.constData(), size_t(colour.iccProfile.size()));
    return image;
}

// Encodes the picture into the context; its handle, which the caller releases.
heif_image_handle *encodedInto(heif_context *context, heif_encoder *encoder, const QImage &picture, const HeicColour &colour)
{
    heif_image *image = heifImageOf(picture, colour);
    // libheif leaves an 'nclx' box out unless told otherwise (for macOS's sake).
    heif_encoding_options *options = heif_encoding_options_alloc();
    options->macOS_compatibility_workaround_no_nclx_profile = colour.nclxPrimaries ? 0 : 1;
    heif_image_handle *handle = nullptr;
    heif_context_encode_image(context, image, encoder, options, &handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    return handle;
}

} // namespace

// nullopt tells the caller that libheif has no HEVC encoder here, so a test can skip instead of
// fail.
std::optional<QByteArray> heicOf(const QImage &picture, const HeicColour &colour, const QImage &thumbnail)
{
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        return std::nullopt;
    }
    heif_encoder_set_lossy_quality(encoder, 90);
    // libheif makes the first image encoded into a context the primary one, so the picture has to
    // go in before its thumbnail.
    heif_image_handle *primary = encodedInto(context, encoder, picture, colour);
    if (!thumbnail.isNull()) {
        heif_image_handle *small = encodedInto(context, encoder, thumbnail, {});
        heif_context_assign_thumbnail(context, primary, small);
        heif_image_handle_release(small);
    }
    heif_image_handle_release(primary);
    QByteArray bytes;
    // libheif takes a plain C function pointer, so the lambda captures nothing and gets the byte
    // array through the user data pointer given to heif_context_write. It appends, because the
    // data may come in several pieces.
    heif_writer writer{1, [](heif_context *, const void *data, size_t size, void *target) {
                           static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), qsizetype(size));
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    heif_context_write(context, &writer, &bytes);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

namespace {

// A JPEG written a row at a time: rowAt(y) gives row y's samples of the input colour space.
QByteArray compressed(QSize size, J_COLOR_SPACE input, J_COLOR_SPACE coded, int quality,
                      const std::function<JSAMPLE *(int y)> &rowAt)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it. The standard one exits the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *output = nullptr;
    unsigned long length = 0;
    // With a null output pointer libjpeg allocates the buffer itself and replaces it as it grows.
    // Pointer and length are final only after jpeg_finish_compress, and the buffer is then ours to
    // free.
    jpeg_mem_dest(&info, &output, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = input == JCS_CMYK ? 4 : 3;
    info.in_color_space = input;
    // The defaults depend on in_color_space, so that is set first. They also choose a coded colour
    // space, which is why jpeg_set_colorspace has to follow them.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, coded);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so rowAt is asked for each row once, from the
    // top down. quadrantsJpeg relies on that order.
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = rowAt(int(info.next_scanline));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(output), qsizetype(length));
    std::free(output);
    return bytes;
}

} // namespace

// Holds a single row and repaints it only at row 0 and at the middle row; the rows between reuse
// it as it stands. At 5 x 5 the left half is columns 0 and 1 and the top half rows 0 and 1, the
// same split as in quadrants().
QByteArray quadrantsJpeg(QSize size, int quality)
{
    std::vector<JSAMPLE> row(size_t(size.width()) * 3);
    const auto fillRow = [&](QColor left, QColor right) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor colour = x < size.width() / 2 ? left : right;
            row[3 * size_t(x)] = JSAMPLE(colour.red());
            row[3 * size_t(x) + 1] = JSAMPLE(colour.green());
            row[3 * size_t(x) + 2] = JSAMPLE(colour.blue());
        }
    };
    return compressed(size, JCS_RGB, JCS_YCbCr, quality, [&](int y) {
        if (y == 0)
            fillRow(Qt::red, Qt::green);
        else if (y == size.height() / 2)
            fillRow(Qt::blue, Qt::yellow);
        return row.data();
    });
}

QByteArray cmykJpeg(const QImage &inks, bool ycck)
{
    // RGBA8888 fixes the byte order in memory, so a pixel of red 10, green 20, blue 30 and alpha
    // 40 goes in as C 10, M 20, Y 30, K 40. The copy is not const because libjpeg wants writable
    // row pointers.
    QImage samples = inks.convertToFormat(QImage::Format_RGBA8888);
    return compressed(samples.size(), JCS_CMYK, ycck ? JCS_YCCK : JCS_CMYK, 95, [&](int y) { return samples.scanLine(y); });
}

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The right and bottom parts take what the halves leave, so a width of 5 splits into 2 and 3.
    // The image starts uninitialised, and the four rectangles must cover all of it.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Qt::yellow);
    return image;
}

QImage numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // qRgb keeps the low eight bits: x 25 gives red 250 and x 26 wraps to 4. Values repeat from
    // 128 on (1280 is 5 times 256), so colours are unique up to 128 x 128.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 200));
    return image;
}

QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    // APP1 "Exif": a big-endian TIFF header and one IFD entry, Orientation (0x0112), SHORT, 1 value.
    QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2)
                      + QByteArray("\x01\x12\0\x03\0\0\0\x01", 8) + char(orientation >> 8) + char(orientation & 0xff)
                      + QByteArray("\0\0", 2) + QByteArray("\0\0\0\0", 4);
    // A segment's length counts its own two bytes but not the marker. The contents are 32 bytes
    // here, so 34 is written, high byte first.
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    // The first two bytes are the start marker, which must stay in front; everything after it
    // moves back unchanged.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray withIccProfile(const QByteArray &jpeg, const QByteArray &profile)
{
    // APP2 "ICC_PROFILE": the profile in one chunk, numbered 1 of 1.
    const QByteArray contents = QByteArray("ICC_PROFILE\0\x01\x01", 14) + profile;
    // The length field has 16 bits and also covers the 14-byte heading and itself, so the profile
    // can have at most 65519 bytes. A profile of 500 bytes gives 516, written as 02 04.
    const int length = int(contents.size()) + 2;
    return jpeg.left(2) + QByteArray("\xff\xe2", 2) + char(length >> 8) + char(length & 0xff) + contents + jpeg.mid(2);
}

double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::numeric_limits<double>::infinity();
    // Converting both to RGB32 gives one QRgb per pixel whatever the formats were, and leaves
    // alpha out of the comparison.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const QRgb *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const QRgb *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            total += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x]))
                     + std::abs(qBlue(l[x]) - qBlue(r[x]));
    }
    // Divides by channels as well as pixels: a single pixel that is off by 30 in red alone counts
    // as 10.
    return total / (3.0 * left.width() * left.height());
}

} // namespace PictureFixtures
