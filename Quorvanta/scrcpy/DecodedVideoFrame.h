#pragma once

#include <memory>

struct AVFrame;

// A decoded picture from libavcodec (YUV planes), shared without copying.
class DecodedVideoFrame
{
public:
    explicit DecodedVideoFrame(std::shared_ptr<const AVFrame> frame);

    int width() const;
    int height() const;
    // An AVPixelFormat value (normally AV_PIX_FMT_YUV420P).
    int pixelFormat() const;
    const unsigned char *plane(int index) const;
    int lineSize(int index) const;
    const AVFrame *avFrame() const { return m_frame.get(); }

private:
    std::shared_ptr<const AVFrame> m_frame;
};
