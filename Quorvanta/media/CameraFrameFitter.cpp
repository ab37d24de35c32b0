/*
 * Scales a decoded 4:2:0 picture into a 1920x1080 NV12 buffer and blackens what the picture leaves
 * uncovered. fit() takes the rectangle from placement(), has the scaler write luma and chroma at
 * that offset in the caller's buffer, then lets paintBars() fill the margins. The scaler is kept
 * between calls, while the placement is worked out again for each picture.
 */
#include "media/CameraFrameFitter.h"

#include "ffmpeg/FfmpegCodecs.h"
#include "ffmpeg/FfmpegLibrary.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int evenRound(double value)
{
    return int(std::lround(value / 2.0)) * 2;
}

// Full-range pictures are named as such when the scaler is made: a range flag set later
// would not stop libswscale from taking its plain-copy path for same-size pictures.
bool isReadable(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

} // namespace

CameraFrameFitter::CameraFrameFitter() = default;

CameraFrameFitter::~CameraFrameFitter() = default;

// For 1080x2400 the height limits the scale to 0.45, which gives 486x1080; the left margin of 717
// is then cut to the even 716. The lower clamp of 2 keeps a very thin picture from rounding to
// nothing.
CameraFrameFitter::Placement CameraFrameFitter::placement(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const double scale = std::min(double(outWidth) / width, double(outHeight) / height);
    Placement drawn;
    drawn.width = std::clamp(evenRound(width * scale), 2, outWidth);
    drawn.height = std::clamp(evenRound(height * scale), 2, outHeight);
    drawn.x = (outWidth - drawn.width) / 2 & ~1;
    drawn.y = (outHeight - drawn.height) / 2 & ~1;
    return drawn;
}

bool CameraFrameFitter::fit(const AVFrame &picture, uint8_t *nv12)
{
    const Placement drawn = placement(picture.width, picture.height);
    if (!isReadable(picture.format) || drawn.width == 0)
        return false;
    // Without the library m_scaler stays null, so the next picture tries again.
    if (!m_scaler) {
        const FfmpegCodecs *codecs = FfmpegLibrary::codecs();
        if (!codecs)
            return false;
        m_scaler = codecs->makeNv12Scaler();
    }
    uint8_t *luma = nv12 + size_t(drawn.y) * outWidth + drawn.x;
    // Chroma has half the rows, but its U and V bytes alternate, so a row is as many bytes wide as
    // a luma row and x is not halved. An even x lands on a U byte.
    uint8_t *chroma = nv12 + lumaBytes + size_t(drawn.y / 2) * outWidth + drawn.x;
    if (!m_scaler->scale(picture, drawn.width, drawn.height, luma, chroma, outWidth))
        return false;
    paintBars(drawn, nv12);
    return true;
}

// The bars are painted every frame: the buffers are reused and may hold another shape.
void CameraFrameFitter::paintBars(const Placement &drawn, uint8_t *nv12)
{
    const auto paint = [](uint8_t *plane, int top, int bottom, int left, int right, int rows, uint8_t value) {
        std::memset(plane, value, size_t(top) * outWidth);
        std::memset(plane + size_t(rows - bottom) * outWidth, value, size_t(bottom) * outWidth);
        for (int row = top; row < rows - bottom; ++row) {
            std::memset(plane + size_t(row) * outWidth, value, size_t(left));
            std::memset(plane + size_t(row) * outWidth + outWidth - right, value, size_t(right));
        }
    };
    // Taken from what is left over, since the two margins can differ: 716 on the left of a 486
    // wide picture leaves 718 on the right.
    const int bottom = outHeight - drawn.y - drawn.height;
    const int right = outWidth - drawn.x - drawn.width;
    paint(nv12, drawn.y, bottom, drawn.x, right, outHeight, blackLuma);
    paint(nv12 + lumaBytes, drawn.y / 2, bottom / 2, drawn.x, right, outHeight / 2, blackChroma);
}
