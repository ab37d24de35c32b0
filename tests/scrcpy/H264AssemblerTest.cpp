/*
 * Feeds hand-written Annex-B packets to the assembler and checks the parameter sets it keeps and
 * the length-prefixed samples it makes. Then it sends real clips through assembler and decoder
 * together. The order matters: update() takes the configuration packet first, then sampleBuffer()
 * turns each picture packet into a sample that carries its format to decode().
 */
#include "H264Clip.h"

#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// An SPS (0x67, type 7 in the low five bits) and a PPS (0x68, type 8), each behind a four-byte
// start code.
const char *const config = "00000001 6742C01F 00000001 68CE3C80";

} // namespace

TEST(H264Assembler, NeedsAConfigurationWithBothParameterSets)
{
    H264Assembler assembler;
    EXPECT_FALSE(assembler.sampleBuffer(hex("00000001 6588840021")).has_value());

    assembler.update(hex("00000001 6742C01F"));
    EXPECT_FALSE(assembler.formatDescription().has_value()) << "an SPS alone builds nothing";

    assembler.update(hex(config));
    ASSERT_TRUE(assembler.formatDescription().has_value());
    assembler.update(hex("00000001 6764001F"));
    EXPECT_EQ(assembler.formatDescription()->sps, hex("6742C01F")) << "SPS only keeps the previous format";

    // This packet mixes four-byte and three-byte start codes, and both must separate units.
    assembler.update(hex("00000001 6742C01F 00000001 6764001F 000001 68EE"));
    EXPECT_EQ(assembler.formatDescription()->sps, hex("6764001F")) << "the last SPS wins";
    EXPECT_EQ(assembler.formatDescription()->pps, hex("68EE"));

    // After a reset even a well-formed picture packet gives no sample until a new configuration
    // arrives.
    assembler.resetFormat();
    EXPECT_FALSE(assembler.sampleBuffer(hex("00000001 6588840021")).has_value());
}

// The configuration record holds each parameter set's length in 16 bits: a longer one would be
// cut there and the decoder would show nothing, so it is refused and no sample is made.
TEST(H264Assembler, RefusesParameterSetsTooLongForTheConfigurationRecord)
{
    const QByteArray startCode = hex("00000001");
    // 4 + 65532 = 65536 bytes, one more than 16 bits can count. The fitting SPS below has 65535,
    // the largest length allowed.
    const QByteArray longSps = hex("6742C01F") + QByteArray(65536 - 4, '\x11');
    const QByteArray longPps = hex("68") + QByteArray(65536 - 1, '\x22');
    const QByteArray fittingSps = hex("6742C01F") + QByteArray(65535 - 4, '\x11');
    for (const QByteArray &oversized : {startCode + longSps + startCode + hex("68CE3C80"),
                                        startCode + hex("6742C01F") + startCode + longPps}) {
        H264Assembler assembler;
        // A good configuration goes in first, so the test shows that an oversized one also drops
        // the earlier format. An SPS on its own, in contrast, leaves the earlier format in place.
        assembler.update(hex(config));
        assembler.update(oversized);
        EXPECT_FALSE(assembler.formatDescription().has_value());
        EXPECT_FALSE(assembler.sampleBuffer(hex("00000001 6588840021")).has_value());
    }
    H264Assembler assembler;
    assembler.update(startCode + fittingSps + startCode + hex("68CE3C80"));
    ASSERT_TRUE(assembler.formatDescription().has_value());
    // The SPS length stands at offset 6, after six single bytes of version, profile,
    // compatibility, level, length size and SPS count.
    EXPECT_EQ(assembler.formatDescription()->decoderConfigurationRecord().mid(6, 2), hex("FFFF"));
}

TEST(H264Assembler, WritesLengthPrefixedUnits)
{
    H264Assembler assembler;
    assembler.update(hex(config));

    // The start code gives way to a four-byte big-endian length that does not count itself: five
    // bytes of unit give 00000005.
    const auto single = assembler.sampleBuffer(hex("00000001 6588840021"));
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->data, hex("00000005 6588840021"));
    EXPECT_EQ(single->format, *assembler.formatDescription());

    // Parameter sets inside a picture packet stay in the sample as units of their own, and
    // three-byte start codes also become four-byte lengths.
    const auto inBand = assembler.sampleBuffer(hex("00000001 6742C01F 000001 68CE3C80 000001 658884"));
    ASSERT_TRUE(inBand.has_value());
    EXPECT_EQ(inBand->data, hex("00000004 6742C01F 00000004 68CE3C80 00000003 658884"));

    // Bytes without a start code hold no unit, so they give no sample, just like an empty packet.
    EXPECT_FALSE(assembler.sampleBuffer(hex("6588840021")).has_value());
    EXPECT_FALSE(assembler.sampleBuffer({}).has_value());
}

TEST(H264Format, BuildsTheDecoderConfigurationRecord)
{
    const H264Format format{hex("6742C01F"), hex("68CE3C80")};
    // 42C01F repeats bytes 1 to 3 of the SPS. The low two bits of FF are 3, meaning four-byte unit
    // lengths, which must match what sampleBuffer() writes. The low five bits of E1 count one SPS.
    EXPECT_EQ(format.decoderConfigurationRecord(), hex("01 42C01F FF E1 0004 6742C01F 01 0004 68CE3C80"));
}

TEST(H264Decoder, DecodesEveryPacketIntoOnePictureAndFollowsFormatChanges)
{
    QTemporaryDir directory;
    const H264Clip small = H264Clip::make(directory.path(), 320, 240, 30, 12);
    const H264Clip wide = H264Clip::make(directory.path(), 640, 360, 30, 5);
    ASSERT_EQ(small.frames.size(), 12);
    ASSERT_EQ(wide.frames.size(), 5);

    H264Assembler assembler;
    H264Decoder decoder;
    // A failed ASSERT leaves only this lambda, so the test still goes on with the next clip.
    const auto decodeAll = [&](const H264Clip &clip, int width, int height) {
        assembler.update(clip.config);
        for (const QByteArray &packet : clip.frames) {
            const auto sample = assembler.sampleBuffer(packet);
            ASSERT_TRUE(sample.has_value());
            const auto picture = decoder.decode(*sample);
            ASSERT_TRUE(picture.has_value()) << "no delay: each packet gives its picture";
            EXPECT_EQ(picture->width(), width);
            EXPECT_EQ(picture->height(), height);
            EXPECT_EQ(picture->pixelFormat(), AV_PIX_FMT_YUV420P);
            EXPECT_NE(picture->plane(0), nullptr);
        }
    };
    decodeAll(small, 320, 240);
    // The same decoder takes the new picture size from the sample's format. After flush() it must
    // also accept the first size again, without a lost picture.
    decodeAll(wide, 640, 360);
    decoder.flush();
    decodeAll(small, 320, 240);
}

TEST(H264Decoder, LeavesOutPacketsItCannotDecode)
{
    H264Decoder decoder;
    // The length 4 matches the four bytes after it, so only the content of the unit is
    // undecodable.
    const H264Sample garbage{hex("00000004 FFFFFFFF"), H264Format{hex("6742C01F"), hex("68CE3C80")}};
    EXPECT_FALSE(decoder.decode(garbage).has_value());
}
