#include "home/ShrinkingPngReader.h"

#include "home/RowAverager.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// The longest edge libpng is let read: a screen is far smaller, and a row costs four bytes a pixel.
constexpr png_uint_32 maxEdgeRead = 100'000;

struct MemorySource
{
    QByteArrayView bytes;
    qsizetype offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, size_t length)
{
    auto *source = static_cast<MemorySource *>(png_get_io_ptr(png));
    if (qsizetype(length) > source->bytes.size() - source->offset)
        png_error(png, "cut short");
    std::memcpy(out, source->bytes.data() + source->offset, length);
    source->offset += qsizetype(length);
}

// libpng leaves a failed read by a long jump back to the guarded call; nothing is printed.
[[noreturn]] void leave(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

class PngReading
{
public:
    PngReading()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, ignore))
        , info(png ? png_create_info_struct(png) : nullptr)
    {
    }
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReading(const PngReading &) = delete;
    PngReading &operator=(const PngReading &) = delete;

    png_structp png;
    png_infop info;
};

// The long jumps land in these two functions; they hold nothing that needs destroying.
bool readHeader(png_structp png, png_infop info, QSize &size)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    // Whatever is stored, rows come out as 8-bit R, G, B, A.
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (bitDepth == 16)
        png_set_scale_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    size = QSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    return png_get_rowbytes(png, info) == size_t(size.width()) * 4;
}

bool readRows(png_structp png, png_bytep row, int rows, RowAverager &averager)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (int index = 0; index < rows; ++index) {
        png_read_row(png, row, nullptr);
        averager.addRow(row);
    }
    return true;
}

} // namespace

bool ShrinkingPngReader::canRead(QByteArrayView bytes)
{
    // The signature, then the header chunk, whose last byte says whether the rows are interlaced.
    constexpr qsizetype interlaceAt = 8 + 8 + 12;
    return bytes.size() > interlaceAt && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0
        && bytes.sliced(12, 4) == "IHDR" && bytes.at(interlaceAt) == PNG_INTERLACE_NONE;
}

std::optional<QImage> ShrinkingPngReader::read(QByteArrayView png, QSize shown, int maxEdge)
{
    if (!canRead(png))
        return std::nullopt;
    PngReading reading;
    if (!reading.png || !reading.info)
        return std::nullopt;
    MemorySource source{png};
    png_set_read_fn(reading.png, &source, readFromMemory);
    // The chunks' CRCs are checked; zlib's second checksum over every inflated row is not worth
    // its time for a picture shown a few seconds.
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(reading.png, maxEdgeRead, maxEdgeRead);
    QSize size;
    if (!readHeader(reading.png, reading.info, size) || qint64(size.width()) * size.height() > maxPixels)
        return std::nullopt;
    RowAverager averager(size, shrunkSize(size, shown, maxEdge));
    std::vector<png_byte> row(size_t(size.width()) * 4);
    if (!readRows(reading.png, row.data(), size.height(), averager))
        return std::nullopt;
    return averager.picture();
}

QSize ShrinkingPngReader::shrunkSize(QSize source, QSize shown, int maxEdge)
{
    QSize size = source;
    if (!shown.isEmpty())
        size = size.boundedTo(source.scaled(shown, Qt::KeepAspectRatioByExpanding));
    if (std::max(size.width(), size.height()) > maxEdge)
        size = size.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(1, 1));
}
