#include "platform/picture/JpegDecoder.h"

#include "platform/LateLibrary.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>
#include <vector>

namespace {

// libjpeg, which Qt's own JPEG reader loads as well, is opened at the first JPEG.
struct Jpeg
{
    LateLibrary library{QStringLiteral("jpeg"), 62};
    QUORVANTA_LATE_FUNCTION(jpeg_std_error);
    QUORVANTA_LATE_FUNCTION(jpeg_CreateDecompress);
    QUORVANTA_LATE_FUNCTION(jpeg_destroy_decompress);
    QUORVANTA_LATE_FUNCTION(jpeg_mem_src);
    QUORVANTA_LATE_FUNCTION(jpeg_read_header);
    QUORVANTA_LATE_FUNCTION(jpeg_calc_output_dimensions);
    QUORVANTA_LATE_FUNCTION(jpeg_start_decompress);
    QUORVANTA_LATE_FUNCTION(jpeg_read_scanlines);
    QUORVANTA_LATE_FUNCTION(jpeg_save_markers);
    QUORVANTA_LATE_FUNCTION(jpeg_read_icc_profile);
};

const Jpeg *jpeg()
{
    return lateFunctions<Jpeg>();
}

// libjpeg's size of a coefficient block.
constexpr qint64 blockBytes = qint64(sizeof(JBLOCK));

} // namespace

struct JpegDecoder::State
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg reports a fatal error by jumping back here; nothing with a destructor lives between.
    std::jmp_buf failed{};
    bool created = false;
    bool headerRead = false;
};

JpegDecoder::JpegDecoder(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_state(std::make_unique<State>())
{
}

JpegDecoder::~JpegDecoder()
{
    if (m_state->created)
        jpeg()->jpeg_destroy_decompress(&m_state->info);
}

bool JpegDecoder::isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith("\xff\xd8\xff");
}

bool JpegDecoder::readHeader()
{
    if (!jpeg() || !isJpeg(m_bytes))
        return false;
    State &state = *m_state;
    state.info.err = jpeg()->jpeg_std_error(&state.errors);
    state.errors.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<State *>(common->client_data)->failed, 1);
    };
    // Warnings about damaged data are libjpeg's to handle; it goes on with what it has.
    state.errors.output_message = [](j_common_ptr) {};
    if (setjmp(state.failed))
        return false;
    jpeg()->jpeg_CreateDecompress(&state.info, JPEG_LIB_VERSION, sizeof(state.info));
    state.created = true;
    state.info.client_data = &state;
    jpeg()->jpeg_mem_src(&state.info, reinterpret_cast<const unsigned char *>(m_bytes.constData()),
                         static_cast<unsigned long>(m_bytes.size()));
    // The colour profile's markers, kept for iccProfile().
    jpeg()->jpeg_save_markers(&state.info, JPEG_APP0 + 2, 0xFFFF);
    if (jpeg()->jpeg_read_header(&state.info, TRUE) != JPEG_HEADER_OK)
        return false;
    switch (state.info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
        state.info.out_color_space = JCS_EXT_BGRX;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        state.info.out_color_space = JCS_CMYK;
        break;
    default:
        return false;
    }
    state.headerRead = true;
    return true;
}

QSize JpegDecoder::storedSize() const
{
    return m_state->headerRead ? QSize(int(m_state->info.image_width), int(m_state->info.image_height)) : QSize();
}

QByteArray JpegDecoder::iccProfile()
{
    State &state = *m_state;
    JOCTET *profile = nullptr;
    unsigned int length = 0;
    if (!state.headerRead)
        return {};
    if (setjmp(state.failed))
        return {};
    if (!jpeg()->jpeg_read_icc_profile(&state.info, &profile, &length))
        return {};
    QByteArray bytes(reinterpret_cast<const char *>(profile), qsizetype(length));
    free(profile);
    return bytes;
}

qint64 JpegDecoder::wholePictureBytes() const
{
    const jpeg_decompress_struct &info = m_state->info;
    if (!m_state->headerRead || (!info.progressive_mode && info.comps_in_scan >= info.num_components))
        return 0;
    // As libjpeg's coefficient controller asks for them: whole MCUs of blocks for each component.
    qint64 bytes = 0;
    for (int index = 0; index < info.num_components; ++index) {
        const jpeg_component_info &component = info.comp_info[index];
        const auto roundUp = [](qint64 value, qint64 step) { return (value + step - 1) / step * step; };
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor)
                 * roundUp(component.height_in_blocks, component.v_samp_factor) * blockBytes;
    }
    return bytes;
}

QSize JpegDecoder::outputSize(int eighths)
{
    State &state = *m_state;
    if (!state.headerRead)
        return {};
    if (setjmp(state.failed))
        return {};
    state.info.scale_num = unsigned(eighths);
    state.info.scale_denom = 8;
    jpeg()->jpeg_calc_output_dimensions(&state.info);
    return QSize(int(state.info.output_width), int(state.info.output_height));
}

QImage JpegDecoder::decode(int eighths, qint64 libraryMemory, QImageIOHandler::Transformations transformation)
{
    const QSize size = outputSize(eighths);
    if (size.isEmpty())
        return {};
    QImage image(transformation & QImageIOHandler::TransformationRotate90 ? size.transposed() : size, QImage::Format_RGB32);
    if (image.isNull() || !decodeInto(image, eighths, libraryMemory, transformation))
        return {};
    return image;
}

namespace {

// Puts decoded row y (BGRX, or Adobe's inverted CMYK) of a width x height picture where the
// transformation takes it in the image's pixels.
void placeRow(uchar *pixels, qsizetype bytesPerLine, const JSAMPLE *row, int y, int width, int height, bool cmyk,
              QImageIOHandler::Transformations transformation)
{
    const bool mirror = transformation & QImageIOHandler::TransformationMirror;
    const bool turn = transformation & QImageIOHandler::TransformationRotate90;
    const int flippedY = transformation & QImageIOHandler::TransformationFlip ? height - 1 - y : y;
    // Turned clockwise, the row becomes a column counted from the right.
    const int column = height - 1 - flippedY;
    for (int x = 0; x < width; ++x) {
        const JSAMPLE *pixel = row + 4 * x;
        // As Qt's own reader takes CMYK: inverted, the key scaling the rest.
        const QRgb colour = cmyk ? qRgb(pixel[0] * pixel[3] / 255, pixel[1] * pixel[3] / 255, pixel[2] * pixel[3] / 255)
                                 : qRgb(pixel[2], pixel[1], pixel[0]);
        const int placedX = mirror ? width - 1 - x : x;
        auto *line = reinterpret_cast<QRgb *>(pixels + (turn ? placedX : flippedY) * bytesPerLine);
        line[turn ? column : placedX] = colour;
    }
}

} // namespace

// Only plain values live in this frame after setjmp: libjpeg's error jump skips no destructor.
bool JpegDecoder::decodeInto(QImage &image, int eighths, qint64 libraryMemory, QImageIOHandler::Transformations transformation)
{
    State &state = *m_state;
    jpeg_decompress_struct &info = state.info;
    const bool cmyk = info.out_color_space == JCS_CMYK;
    const bool direct = !cmyk && transformation == QImageIOHandler::TransformationNone;
    std::vector<JSAMPLE> rowBuffer(direct ? 0 : size_t(std::max(image.width(), image.height())) * 4);
    JSAMPLE *const row = rowBuffer.data();
    uchar *const pixels = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    if (setjmp(state.failed))
        return false;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    // Past this, libjpeg would need a temporary file for its whole-picture buffers, which it has
    // none of: it stops with an error instead.
    info.mem->max_memory_to_use = long(libraryMemory);
    if (!jpeg()->jpeg_start_decompress(&info))
        return false;
    const int width = int(info.output_width);
    const int height = int(info.output_height);
    if (QSize(width, height) != (transformation & QImageIOHandler::TransformationRotate90 ? image.size().transposed() : image.size()))
        return false;
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW target = direct ? pixels + y * bytesPerLine : row;
        if (jpeg()->jpeg_read_scanlines(&info, &target, 1) != 1)
            return false;
        if (!direct)
            placeRow(pixels, bytesPerLine, row, y, width, height, cmyk, transformation);
    }
    return true;
}
