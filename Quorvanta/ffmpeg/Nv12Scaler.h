#pragma once

#include <cstdint>

struct AVFrame;

// Scales decoded YUV 4:2:0 pictures into NV12 planes, keeping its set-up between pictures of one size.
class Nv12Scaler
{
public:
    virtual ~Nv12Scaler() = default;

    // Draws the picture at width x height into the two planes; false when it cannot.
    virtual bool scale(const AVFrame &picture, int width, int height, uint8_t *luma, uint8_t *chroma, int stride) = 0;
};
