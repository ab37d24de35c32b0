/*
 * Checks how the bytes sent by the phone's server are read: Annex-B streams, 12-byte headers,
 * codec ids and the device name field. The last test fixes the error texts, which the session
 * tests expect word for word.
 */
#include "scrcpy/ScrcpyError.h"
#include "scrcpy/ScrcpyProtocol.h"

#include <gtest/gtest.h>

using namespace ScrcpyProtocol;

namespace {

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

QList<QByteArray> units(const char *stream)
{
    QList<QByteArray> result;
    // The views returned by splitAnnexB point into these bytes, so the bytes must have a name that
    // outlives the loop, and each unit is copied before they go.
    const QByteArray bytes = hex(stream);
    for (const QByteArrayView unit : splitAnnexB(bytes))
        result.append(unit.toByteArray());
    return result;
}

} // namespace

TEST(ScrcpyProtocol, SplitsAnnexBStreams)
{
    struct Case {
        const char *stream;
        QList<QByteArray> expected;
    };
    // Bytes before the first start code are dropped, and two start codes in a row give no empty
    // unit. In AA 00 00 000001 the start code takes three of the four zeros, which leaves AA00.
    // Zeros at the end of the stream stay in the last unit.
    const QList<Case> cases{
        {"00000001 AA 000001 BB", {hex("AA"), hex("BB")}},
        {"", {}},
        {"AABBCC", {}},
        {"000001 000001 BB", {hex("BB")}},
        {"FFEE 000001 67 42", {hex("6742")}},
        // A zero before a 3-byte start code stays with the unit before it.
        {"000001 AA 00 00 000001 BB", {hex("AA00"), hex("BB")}},
        {"000001 AA 00000001 BB 0000", {hex("AA"), hex("BB0000")}},
        {"000001 AA 0000 02 BB", {hex("AA000002BB")}},
    };
    for (const Case &test : cases)
        EXPECT_EQ(units(test.stream), test.expected) << test.stream;
}

TEST(ScrcpyProtocol, ParsesSessionAndMediaHeaders)
{
    // Eleven bytes, one short of a whole header.
    EXPECT_FALSE(parseHeader(hex("8000000000000438000009")).has_value());

    // The top bit of the first byte marks a session header. Width is at offset 4 (0x0438 = 1080)
    // and height at offset 8 (0x0924 = 2340).
    const auto session = parseHeader(hex("80 00 00 01 00 00 04 38 00 00 09 24"));
    ASSERT_TRUE(session && std::holds_alternative<SessionHeader>(*session));
    EXPECT_EQ(std::get<SessionHeader>(*session).width, 1080u);
    EXPECT_EQ(std::get<SessionHeader>(*session).height, 2340u);

    // Without the top bit it is a media header: 0x40 marks a configuration packet, 0x20 a key
    // frame. The size is in the last four bytes.
    const auto config = parseHeader(hex("40 00 00 00 00 00 00 00 00 00 00 1E"));
    ASSERT_TRUE(config && std::holds_alternative<MediaHeader>(*config));
    EXPECT_TRUE(std::get<MediaHeader>(*config).isConfig);
    EXPECT_FALSE(std::get<MediaHeader>(*config).isKeyFrame);
    EXPECT_EQ(std::get<MediaHeader>(*config).size, 30u);

    const auto key = parseHeader(hex("20 00 00 00 00 0F 42 40 00 00 12 34"));
    ASSERT_TRUE(key && std::holds_alternative<MediaHeader>(*key));
    EXPECT_FALSE(std::get<MediaHeader>(*key).isConfig);
    EXPECT_TRUE(std::get<MediaHeader>(*key).isKeyFrame);
    // The time shares its eight bytes with the flags, so they must be masked off: 0x0F4240 =
    // 1000000.
    EXPECT_EQ(std::get<MediaHeader>(*key).presentationTime, 1000000u);
    EXPECT_EQ(std::get<MediaHeader>(*key).size, 0x1234u);
}

TEST(ScrcpyProtocol, ReadsCodecIdsAndNames)
{
    // An id is the codec's name in ASCII, 68 32 36 34 for h264, with a zero in front when the name
    // has three letters. The raw audio id 00726177 is not a video codec and gives nothing, as do
    // fewer than four bytes.
    EXPECT_EQ(codec(hex("68323634")), Codec::h264);
    EXPECT_EQ(codec(hex("68323635")), Codec::h265);
    EXPECT_EQ(codec(hex("00617631")), Codec::av1);
    EXPECT_FALSE(codec(hex("00726177")).has_value());
    EXPECT_FALSE(codec(hex("683236")).has_value());
    EXPECT_EQ(codecName(Codec::av1), "av1");
    // The second argument is a byte offset, so the leading 00 is skipped.
    EXPECT_EQ(readUInt32BE(hex("00 01 02 03 04"), 1), 0x01020304u);
}

TEST(ScrcpyProtocol, DecodesTheDeviceNameField)
{
    // The name ends at the first zero, or at the end of the field when all 64 bytes are used.
    QByteArray field(64, '\0');
    field.replace(0, 7, "Pixel 8");
    EXPECT_EQ(deviceName(field), "Pixel 8");
    EXPECT_EQ(deviceName(QByteArray(64, 'x')), QString(64, 'x'));
    EXPECT_EQ(deviceName(QByteArray(64, '\0')), "");
}

TEST(ScrcpyError, DescribesEachCase)
{
    // The reason is passed on unchanged, with its final line break. Codec ids are padded to eight
    // hex digits.
    EXPECT_EQ(ScrcpyError::serverLaunchFailed("push 실패: no space\n").description(),
              "scrcpy 서버 실행 실패: push 실패: no space\n");
    EXPECT_EQ(ScrcpyError::unsupportedCodec(0).description(), "지원하지 않는 코덱입니다 (0x00000000).");
    EXPECT_EQ(ScrcpyError::unsupportedCodec(0x00abcdef).description(), "지원하지 않는 코덱입니다 (0x00abcdef).");
    EXPECT_EQ(ScrcpyError::timeout("x").description(), "시간 초과: x");
    EXPECT_EQ(ScrcpyError::connectionClosed().description(), "기기와의 연결이 종료되었습니다.");
    EXPECT_EQ(ScrcpyError::external("adb 없음").description(), "adb 없음");
}
