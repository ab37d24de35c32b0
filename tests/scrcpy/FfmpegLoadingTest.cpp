// FFmpeg comes with about a hundred codec libraries; the program loads them when it decodes its
// first picture, so that starting it does not. Its own test program: nothing may decode before.
#include "H264Clip.h"

#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool ffmpegLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libavcodec") || mapped.contains("libswscale") || mapped.contains("libavutil");
}

} // namespace

TEST(FfmpegLoading, HappensAtTheFirstDecodedSampleNotBefore)
{
    QTemporaryDir directory;
    const H264Clip clip = H264Clip::make(directory.path(), 320, 240, 30, 2);
    ASSERT_EQ(clip.frames.size(), 2);
    H264Assembler assembler;
    H264Decoder decoder;
    assembler.update(clip.config);
    const auto sample = assembler.sampleBuffer(clip.frames.first());
    ASSERT_TRUE(sample.has_value());
    EXPECT_FALSE(ffmpegLoaded());

    const auto picture = decoder.decode(*sample);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 320);
    EXPECT_TRUE(ffmpegLoaded());
}
