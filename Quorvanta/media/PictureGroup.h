#pragma once

#include "scrcpy/H264Assembler.h"

#include <QList>

// The phone's samples since its last key frame. A camera output that begins mid-stream
// starts from them with a whole picture at once instead of waiting for the next key frame,
// which phones send once a second or less often. Owner's thread only.
class PictureGroup
{
public:
    // More samples than a key-frame interval of several seconds; a longer group is dropped
    // and the next key frame starts a new one.
    static constexpr qsizetype maxSamples = 300;

    void add(const H264Sample &sample, bool isKeyFrame);
    // The kept samples, the key frame first; the group is empty afterwards.
    QList<H264Sample> take();
    void clear() { m_samples.clear(); }

private:
    QList<H264Sample> m_samples;
};
