/*
 * Reads straight from the shared AVFrame without copying, so a plane pointer is valid only while
 * some owner still holds that frame.
 */
#include "scrcpy/DecodedVideoFrame.h"

extern "C" {
#include <libavutil/frame.h>
}

int DecodedVideoFrame::width() const { return m_frame->width; }
int DecodedVideoFrame::height() const { return m_frame->height; }
int DecodedVideoFrame::pixelFormat() const { return m_frame->format; }
const unsigned char *DecodedVideoFrame::plane(int index) const { return m_frame->data[index]; }
int DecodedVideoFrame::lineSize(int index) const { return m_frame->linesize[index]; }
