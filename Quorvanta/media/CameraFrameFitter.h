#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct AVFrame;
class Nv12Scaler;

// Fits a decoded picture into the virtual camera's frame: 1920x1080 NV12, video range,
// scaled to keep its shape, centred on black. NV12 shares one chroma sample between two
// pixels each way, so the drawn size and its offset are rounded to even numbers.
class CameraFrameFitter
{
public:
    static constexpr int outWidth = 1920;
    static constexpr int outHeight = 1080;
    static constexpr size_t lumaBytes = size_t(outWidth) * outHeight;
    static constexpr size_t frameBytes = lumaBytes * 3 / 2;
    static constexpr uint8_t blackLuma = 16;
    static constexpr uint8_t blackChroma = 128;

    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Placement &) const = default;
    };

    CameraFrameFitter();
    ~CameraFrameFitter();
    CameraFrameFitter(const CameraFrameFitter &) = delete;
    CameraFrameFitter &operator=(const CameraFrameFitter &) = delete;

    // Where a picture of this size is drawn; empty for an empty picture.
    static Placement placement(int width, int height);

    // Writes the whole frame (picture and bars) into `nv12` (frameBytes, stride 1920).
    // False, with nothing written, for an empty picture or a pixel format it cannot read.
    bool fit(const AVFrame &picture, uint8_t *nv12);

private:
    static void paintBars(const Placement &drawn, uint8_t *nv12);

    // Made at the first picture: FFmpeg is loaded then.
    std::unique_ptr<Nv12Scaler> m_scaler;
};
