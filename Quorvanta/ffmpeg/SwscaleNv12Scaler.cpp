/*
 * Scales one AVFrame into NV12 planes owned by the caller, keeping a single libswscale context
 * across calls so that only a change of size or format rebuilds it.
 */
#include "ffmpeg/SwscaleNv12Scaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

SwscaleNv12Scaler::~SwscaleNv12Scaler()
{
    sws_freeContext(m_scaler);
}

bool SwscaleNv12Scaler::scale(const AVFrame &picture, int width, int height, uint8_t *luma, uint8_t *chroma, int stride)
{
    // sws_getCachedContext() frees the old context when the parameters differ, so its result must
    // replace m_scaler.
    m_scaler = sws_getCachedContext(m_scaler, picture.width, picture.height, AVPixelFormat(picture.format), width,
                                    height, AV_PIX_FMT_NV12, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    uint8_t *const destination[4] = {luma, chroma, nullptr, nullptr};
    const int strides[4] = {stride, stride, 0, 0};
    sws_scale(m_scaler, picture.data, picture.linesize, 0, picture.height, destination, strides);
    return true;
}
