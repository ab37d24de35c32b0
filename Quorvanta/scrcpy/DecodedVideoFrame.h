#pragma once

#include <memory>
#include <utility>

struct AVFrame;

// A decoded picture from libavcodec (YUV planes), shared without copying.
class DecodedVideoFrame
{
public:
    // Inline: the FFmpeg module makes these too, and cannot link the program's code.
    explicit DecodedVideoFrame(std::shared_ptr<const AVFrame> frame) : m_frame(std::move(frame)) {}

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
