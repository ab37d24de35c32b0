#pragma once

#include "ffmpeg/Nv12Scaler.h"

struct SwsContext;

// libswscale, bilinear, YUV 4:2:0 (video or full range) to video-range NV12.
class SwscaleNv12Scaler : public Nv12Scaler
{
public:
    SwscaleNv12Scaler() = default;
    ~SwscaleNv12Scaler() override;
    SwscaleNv12Scaler(const SwscaleNv12Scaler &) = delete;
    SwscaleNv12Scaler &operator=(const SwscaleNv12Scaler &) = delete;

    bool scale(const AVFrame &picture, int width, int height, uint8_t *luma, uint8_t *chroma, int stride) override;

private:
    SwsContext *m_scaler = nullptr;
};
