/*
 * Feeds hand-built byte streams to the video, audio and device message readers and checks the
 * events, texts and errors that come out. Well-formed streams are mostly cut into random chunks,
 * so a reader has to keep half a header or payload between calls; malformed ones go in with a
 * single call. Small helpers build the fields, with numbers in big-endian order. Where a stream
 * breaks the protocol, the tests also check that nothing after the bad spot is delivered.
 */
#include "scrcpy/AudioStreamReader.h"
#include "scrcpy/DeviceMessageReader.h"
#include "scrcpy/VideoStreamReader.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals only separate
// fields: "00 00000002 6869" gives 1 + 4 + 2 = 7 bytes.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// The name takes up 64 bytes whatever its length: "Galaxy" is followed by 58 zero bytes. A longer
// name would be cut.
QByteArray nameField(const QByteArray &name)
{
    QByteArray field = name;
    field.resize(64, '\0');
    return field;
}

// Builds a 12-byte header and the payload: the flags in the first byte, seven zero bytes, then the
// payload size with the highest byte first. A payload of 5000 bytes gets the size bytes 00 00 13
// 88.
QByteArray mediaPacket(quint8 flags, const QByteArray &payload)
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(flags);
    const quint32 size = quint32(payload.size());
    for (int shift : {24, 16, 8, 0})
        bytes.append(char((size >> shift) & 0xFF));
    return bytes + payload;
}

// Feeds the stream in chunks of random sizes, stopping at the first error.
template <typename Reader> tl::expected<void, ScrcpyError> feedInRandomChunks(Reader &reader, const QByteArray &stream, quint32 seed)
{
    // A fixed seed gives the same cuts on each run, so a failing seed can be run again.
    QRandomGenerator random(seed);
    qsizetype offset = 0;
    while (offset < stream.size()) {
        // The upper bound is exclusive, so a chunk has 1 to 699 bytes and the loop always moves
        // on. The 5000-byte frame can therefore never arrive in fewer than eight chunks.
        const qsizetype length = std::min<qsizetype>(random.bounded(1, 700), stream.size() - offset);
        if (auto fed = reader.feed(QByteArrayView(stream).sliced(offset, length)); !fed)
            return fed;
        offset += length;
    }
    return {};
}

// The sink captures this object's address, so the object must not move and must outlive the
// reader. The tests declare it before the reader, which destroys it after.
struct Collected {
    QList<ScrcpyEvent> events;
    VideoStreamReader::Sink sink()
    {
        return [this](ScrcpyEvent event) { events.append(std::move(event)); };
    }
};

QByteArray videoStream()
{
    QByteArray frame(5000, '\0');
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = char(i * 7);
    // After the name and the codec id, which is "h264" in ASCII, comes a session packet: top bit
    // set, then width 0x438 = 1080 and height 0x924 = 2340, with no payload behind it. Then follow
    // a config packet (0x40), a key frame (0x20), an empty packet and a plain frame.
    return nameField("Galaxy") + hex("68323634") + hex("80000000 00000438 00000924")
           + mediaPacket(0x40, hex("00000001 6742 00000001 68CE")) + mediaPacket(0x20, frame)
           + mediaPacket(0x00, {}) + mediaPacket(0x00, hex("000001 41AB"));
}

} // namespace

TEST(VideoStreamReader, YieldsTheSameEventsWhateverTheChunkSizes)
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Collected collected;
        std::optional<ScrcpyProtocol::Codec> codec;
        VideoStreamReader reader(collected.sink(), [&](ScrcpyProtocol::Codec c) { codec = c; });
        ASSERT_TRUE(feedInRandomChunks(reader, videoStream(), seed));
        EXPECT_EQ(codec, ScrcpyProtocol::Codec::h264);
        // Five packets give four events, because the one with an empty payload is dropped. The
        // config packet stays an event of its own and is not joined to the key frame after it.
        ASSERT_EQ(collected.events.size(), 4) << "seed " << seed;
        EXPECT_EQ(collected.events[0].kind, ScrcpyEvent::Kind::dimensions);
        EXPECT_EQ(collected.events[0].width, 1080u);
        EXPECT_EQ(collected.events[0].height, 2340u);
        EXPECT_TRUE(collected.events[1].videoFrame.isConfig);
        EXPECT_EQ(collected.events[1].videoFrame.payload, hex("00000001 6742 00000001 68CE"));
        EXPECT_TRUE(collected.events[2].videoFrame.isKeyFrame);
        EXPECT_EQ(collected.events[2].videoFrame.payload.size(), 5000);
        EXPECT_EQ(collected.events[2].videoFrame.payload[4999], char(4999 * 7));
        EXPECT_FALSE(collected.events[3].videoFrame.isKeyFrame);
        EXPECT_EQ(collected.events[3].videoFrame.payload, hex("000001 41AB"));
    }
}

// The decoder reads H.264 only, which is what the server was asked for; a stream in another
// codec never reaches it.
TEST(VideoStreamReader, AcceptsOnlyH264)
{
    // The first two ids are the ASCII codes of "h265" and "av1", the latter with a leading zero
    // byte. Zero is an error here too, whereas the audio reader ends quietly on it.
    const struct {
        const char *codecId;
        const char *description;
    } rejected[] = {
        {"68323635", "지원하지 않는 코덱입니다 (0x68323635)."},
        {"00617631", "지원하지 않는 코덱입니다 (0x00617631)."},
        {"00000000", "지원하지 않는 코덱입니다 (0x00000000)."},
    };
    for (const auto &entry : rejected) {
        Collected collected;
        bool codecReported = false;
        VideoStreamReader reader(collected.sink(), [&](ScrcpyProtocol::Codec) { codecReported = true; });
        // The config packet arrives in the same call as the refused id, so the reader already
        // holds it and still must not deliver it.
        const auto fed = reader.feed(nameField("x") + hex(entry.codecId) + mediaPacket(0x40, hex("00000001 6742")));
        ASSERT_FALSE(fed);
        EXPECT_EQ(fed.error().kind(), ScrcpyError::Kind::unsupportedCodec);
        EXPECT_EQ(fed.error().description(), QString::fromUtf8(entry.description));
        EXPECT_TRUE(collected.events.isEmpty());
        EXPECT_FALSE(codecReported);
    }
}

TEST(VideoStreamReader, EndsWithAnErrorOnAnOversizedPacket)
{
    Collected collected;
    VideoStreamReader reader(collected.sink());
    // Size 0x04000000 is one above the limit; the bytes after it must never be taken as a header.
    const auto fed = reader.feed(nameField("x") + hex("68323634") + hex("00000000 00000000 04000000")
                                 + hex("80000000 00000010 00000010"));
    ASSERT_FALSE(fed);
    EXPECT_EQ(fed.error().kind(), ScrcpyError::Kind::protocolViolation);
    EXPECT_TRUE(collected.events.isEmpty());

    Collected atLimit;
    VideoStreamReader limitReader(atLimit.sink());
    // The largest size allowed, 67108863 bytes, is accepted from the header alone. The reader then
    // just waits for the payload, so the test need not build one.
    EXPECT_TRUE(limitReader.feed(nameField("x") + hex("68323634") + hex("00000000 00000000 03FFFFFF")));
}

TEST(AudioStreamReader, YieldsCodecAndPacketsAndIgnoresSessionPackets)
{
    const QByteArray pcm(4096, '\x11');
    // An audio stream starts with the codec id, without a name. The session packet's last four
    // bytes are 1 but are not a size: a reader that took them as one would swallow the first byte
    // of the next header.
    const QByteArray stream = hex("00726177") + hex("80000000 00000001 00000001") + mediaPacket(0x40, hex("0102"))
                              + mediaPacket(0, {}) + mediaPacket(0, pcm);
    for (quint32 seed = 1; seed <= 10; ++seed) {
        QList<ScrcpyEvent> events;
        AudioStreamReader reader([&](ScrcpyEvent event) { events.append(std::move(event)); });
        ASSERT_TRUE(feedInRandomChunks(reader, stream, seed));
        // The codec, the config packet and the PCM block; the session packet and the empty packet
        // give no event.
        ASSERT_EQ(events.size(), 3);
        EXPECT_EQ(events[0].kind, ScrcpyEvent::Kind::audioCodec);
        EXPECT_EQ(events[0].codecId, ScrcpyProtocol::rawAudioCodecId);
        EXPECT_TRUE(events[1].isConfig);
        EXPECT_EQ(events[1].payload, hex("0102"));
        EXPECT_EQ(events[2].payload, pcm);
    }
}

// These two ids are no error: feed succeeds, the reader counts as finished, and the packet behind
// the id is dropped without even a codec event.
TEST(AudioStreamReader, CodecIdsZeroAndOneEndTheReaderQuietly)
{
    for (const char *codecId : {"00000000", "00000001"}) {
        QList<ScrcpyEvent> events;
        AudioStreamReader reader([&](ScrcpyEvent event) { events.append(std::move(event)); });
        EXPECT_TRUE(reader.feed(hex(codecId) + mediaPacket(0, hex("0102"))));
        EXPECT_TRUE(reader.isFinished());
        EXPECT_TRUE(events.isEmpty());
    }
}

// Only raw PCM can be played: opus (or any other id) is an error, and none of its packets
// is handed on as PCM.
TEST(AudioStreamReader, AnyCodecButRawIsAnError)
{
    QList<ScrcpyEvent> events;
    AudioStreamReader reader([&](ScrcpyEvent event) { events.append(std::move(event)); });
    const auto fed = reader.feed(hex("6F707573") + mediaPacket(0, hex("0102")));
    ASSERT_FALSE(fed);
    EXPECT_EQ(fed.error().description(), QStringLiteral("지원하지 않는 코덱입니다 (0x6f707573)."));
    EXPECT_TRUE(reader.isFinished());
    // The error is reported once. A finished reader accepts further bytes and discards them, so
    // the call succeeds while no event appears.
    EXPECT_TRUE(reader.feed(mediaPacket(0, hex("0304"))));
    EXPECT_TRUE(events.isEmpty());
}

TEST(AudioStreamReader, EndsWithAnErrorOnAnOversizedPacket)
{
    QList<ScrcpyEvent> events;
    AudioStreamReader reader([&](ScrcpyEvent event) { events.append(std::move(event)); });
    // A size of 0x01000000 (16 MiB) is refused here, although the video reader's limit would let
    // it pass. The codec was announced before this header was read, so its event remains.
    const auto fed = reader.feed(hex("00726177") + hex("00000000 00000000 01000000") + QByteArray(64, '\0'));
    ASSERT_FALSE(fed);
    EXPECT_EQ(fed.error().kind(), ScrcpyError::Kind::protocolViolation);
    EXPECT_EQ(events.size(), 1) << "only the codec";
}

TEST(DeviceMessageReader, DeliversClipboardTextsAndSkipsOtherMessages)
{
    // Type 0 is a type byte, a four-byte length and the text; type 1 has eight bytes after the
    // type; type 2 has two two-byte fields, the second being the length of its data. Skipped
    // messages stand between the texts, so a wrong length for one of them would garble the text
    // that follows.
    const QByteArray stream = hex("00 00000002 6869")        // "hi"
                              + hex("00 00000000")           // empty: nothing
                              + hex("01 0000000000000001")   // ack
                              + hex("02 0001 0001 02")       // keyboard LED output
                              + hex("02 0002 0000")          // output without data
                              + hex("00 00000003 EAB080")    // "가"
                              + hex("00 00000002 FF41");     // invalid UTF-8
    for (quint32 seed = 1; seed <= 10; ++seed) {
        QStringList texts;
        DeviceMessageReader reader([&](const QString &text) { texts.append(text); });
        ASSERT_TRUE(feedInRandomChunks(reader, stream, seed));
        // Seven messages give three texts. The byte FF cannot occur in UTF-8 and turns into
        // U+FFFD, while the "A" after it survives.
        EXPECT_EQ(texts, QStringList({"hi", "가", QString(QChar(0xFFFD)) + "A"}));
        EXPECT_FALSE(reader.isFinished());
    }
}

// The length of an unknown message is unknown, so nothing after it can be read.
TEST(DeviceMessageReader, AnUnknownTypeIsAnErrorThatEndsTheReader)
{
    QStringList texts;
    DeviceMessageReader reader([&](const QString &text) { texts.append(text); });
    const auto fed = reader.feed(hex("03 00 00000002 6869"));
    ASSERT_FALSE(fed);
    EXPECT_EQ(fed.error().description(), QStringLiteral("기기가 잘못된 데이터를 보냈습니다: 알 수 없는 기기 메시지 유형 3"));
    EXPECT_TRUE(reader.isFinished());
    // This message is valid by itself, yet it is dropped, because the reader stays ended after the
    // error.
    EXPECT_TRUE(reader.feed(hex("00 00000002 6869")));
    EXPECT_TRUE(texts.isEmpty());
}

TEST(DeviceMessageReader, RejectsAClipboardLongerThanTheServerEverSends)
{
    DeviceMessageReader reader([](const QString &) { FAIL(); });
    // 0x0003FFFC is 262140, one above the limit, and is refused on the length alone, before any
    // text has arrived.
    const auto fed = reader.feed(hex("00 0003FFFC"));
    ASSERT_FALSE(fed);
    EXPECT_EQ(fed.error().kind(), ScrcpyError::Kind::protocolViolation);
    EXPECT_TRUE(reader.isFinished());

    QStringList texts;
    DeviceMessageReader largest([&](const QString &text) { texts.append(text); });
    // The longest text allowed has 262139 bytes; with the type byte and the four length bytes the
    // message is exactly 256 KiB.
    EXPECT_TRUE(largest.feed(hex("00 0003FFFB") + QByteArray(262139, 'a')));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].size(), 262139);
}

TEST(DeviceMessageReader, SkipsTheDeviceNameBeforeTheFirstMessage)
{
    QStringList texts;
    // The 64 is the number of leading bytes to skip. They arrive as 10 and then 54 bytes, and the
    // prefix counts as skipped only once all are gone. Read as a message, the "P" of the name
    // would be an unknown type.
    DeviceMessageReader reader([&](const QString &text) { texts.append(text); }, 64);
    EXPECT_TRUE(reader.feed(nameField("Phone").first(10)));
    EXPECT_FALSE(reader.hasSkippedPrefix());
    EXPECT_TRUE(reader.feed(nameField("Phone").sliced(10) + hex("00 00000001 7A")));
    EXPECT_TRUE(reader.hasSkippedPrefix());
    EXPECT_EQ(texts, QStringList{"z"});
}
