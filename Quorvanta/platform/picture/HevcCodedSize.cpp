/*
 * Works out the picture size and bytes per pixel an HEVC decoder will allocate, without decoding
 * anything. fromConfiguration walks the arrays of an 'hvcC' to the first sequence parameter set,
 * whose bytes BitReader unescapes and then hands out bit by bit. The fields have to be read in
 * stream order, since many have a variable length and each starts where the last one ended. Data
 * that ends too early gives nullopt.
 */
#include "platform/picture/HevcCodedSize.h"

#include <algorithm>
#include <climits>

#include <QList>

namespace {

constexpr int sequenceParameterSetType = 33;
// The fixed part of an 'hvcC' before its arrays of parameter sets.
constexpr qsizetype configurationHeaderBytes = 22;

// Reads the bits of a NAL unit's payload, the emulation-prevention bytes taken out.
class BitReader
{
public:
    explicit BitReader(const QByteArray &nal)
    {
        int zeros = 0;
        for (const char byte : nal) {
            // A 3 after two zeros was inserted by the encoder: 00 00 03 01 is read as 00 00 01.
            // The count restarts there, so zeros before the dropped byte do not count towards the
            // next one.
            if (zeros >= 2 && byte == 3) {
                zeros = 0;
                continue;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            m_bytes.append(byte);
        }
    }

    std::optional<quint32> bits(int count)
    {
        quint32 value = 0;
        for (int index = 0; index < count; ++index) {
            if (m_position >= m_bytes.size() * 8)
                return std::nullopt;
            const int bit = (quint8(m_bytes[m_position / 8]) >> (7 - m_position % 8)) & 1;
            value = (value << 1) | quint32(bit);
            ++m_position;
        }
        return value;
    }
    bool skip(qint64 count)
    {
        // The position may land past the end; bits() then fails too, as it checks for that before
        // each bit.
        m_position += count;
        return m_position <= m_bytes.size() * 8;
    }
    // Unsigned Exp-Golomb code.
    std::optional<quint32> unsignedCode()
    {
        int leadingZeros = 0;
        for (;;) {
            const auto bit = bits(1);
            if (!bit)
                return std::nullopt;
            if (*bit)
                break;
            // With at most 31 zeros the largest code still fits in 32 bits.
            if (++leadingZeros > 31)
                return std::nullopt;
        }
        const auto rest = bits(leadingZeros);
        if (!rest)
            return std::nullopt;
        // For 00101: two leading zeros, then the rest 01, so 4 - 1 + 1 = 4.
        return quint32((quint64(1) << leadingZeros) - 1 + *rest);
    }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

// Skips profile_tier_level(1, maxSubLayersMinus1).
bool skipProfileTierLevel(BitReader &reader, quint32 maxSubLayersMinus1)
{
    // General profile, compatibility and constraint flags, level: 96 bits.
    if (!reader.skip(96))
        return false;
    // The flags of all sub-layers come before the data of the first, so they are kept for the loop
    // below.
    QList<std::pair<bool, bool>> present;
    for (quint32 layer = 0; layer < maxSubLayersMinus1; ++layer) {
        const auto profile = reader.bits(1);
        const auto level = reader.bits(1);
        if (!profile || !level)
            return false;
        present.append({*profile == 1, *level == 1});
    }
    // Padding fills the flags up to eight sub-layers, two bits each: 2 sub-layers have 4 bits of
    // flags and 12 of padding.
    if (maxSubLayersMinus1 > 0 && !reader.skip(2 * (8 - qint64(maxSubLayersMinus1))))
        return false;
    for (const auto &[profile, level] : present)
        if (!reader.skip((profile ? 88 : 0) + (level ? 8 : 0)))
            return false;
    return true;
}

// Bytes of one pixel in the decoder's planes: luma and two chroma planes of none, a quarter, half
// or all of its samples, two bytes a sample past 8 bits.
double planeBytesPerPixel(quint32 chromaFormat, quint32 bitDepth)
{
    // Indexed by chroma format, which the caller has checked to be at most 3. Format 1 at 10 bits
    // takes (1 + 2 * 0.25) * 2 = 3 bytes.
    static constexpr double chromaShare[] = {0, 0.25, 0.5, 1};
    return (1 + 2 * chromaShare[chromaFormat]) * (bitDepth > 8 ? 2 : 1);
}

std::optional<HevcCodedSize> fromSequenceParameterSet(const QByteArray &nal)
{
    // Skip the two-byte NAL unit header.
    BitReader reader(nal.mid(2));
    const auto header = reader.bits(8);  // parameter set id (4), sub-layers (3), nesting (1)
    if (!header || !skipProfileTierLevel(reader, (*header >> 1) & 7) || !reader.unsignedCode())
        return std::nullopt;
    const auto chromaFormat = reader.unsignedCode();
    // Only format 3 is followed by a flag for separate colour planes; left unread, it would shift
    // every later field by a bit.
    if (!chromaFormat || *chromaFormat > 3 || (*chromaFormat == 3 && !reader.bits(1)))
        return std::nullopt;
    const auto width = reader.unsignedCode();
    const auto height = reader.unsignedCode();
    const auto cropped = reader.bits(1);
    if (!width || !height || !cropped || *width == 0 || *height == 0 || *width > INT_MAX || *height > INT_MAX)
        return std::nullopt;
    // The four crop offsets are read only to reach the bit depths. The size stays uncropped, as
    // the decoder allocates it.
    for (int edge = 0; *cropped && edge < 4; ++edge)
        if (!reader.unsignedCode())
            return std::nullopt;
    const auto lumaDepth = reader.unsignedCode();
    const auto chromaDepth = reader.unsignedCode();
    if (!lumaDepth || !chromaDepth)
        return std::nullopt;
    const quint32 bitDepth = 8 + std::max(*lumaDepth, *chromaDepth);
    return HevcCodedSize{QSize(int(*width), int(*height)), planeBytesPerPixel(*chromaFormat, bitDepth)};
}

} // namespace

std::optional<HevcCodedSize> HevcCodedSize::fromConfiguration(const QByteArray &hvcC)
{
    // The byte after the fixed part, which counts the arrays, has to be there as well.
    if (hvcC.size() <= configurationHeaderBytes)
        return std::nullopt;
    qsizetype position = configurationHeaderBytes;
    const int arrays = quint8(hvcC[position++]);
    for (int array = 0; array < arrays && position + 3 <= hvcC.size(); ++array) {
        const int type = quint8(hvcC[position]) & 0x3f;
        const int count = (quint8(hvcC[position + 1]) << 8) | quint8(hvcC[position + 2]);
        position += 3;
        for (int unit = 0; unit < count && position + 2 <= hvcC.size(); ++unit) {
            const int length = (quint8(hvcC[position]) << 8) | quint8(hvcC[position + 1]);
            position += 2;
            if (position + length > hvcC.size())
                return std::nullopt;
            // The first sequence parameter set decides, even when it turns out unreadable; units
            // of other types are stepped over.
            if (type == sequenceParameterSetType)
                return fromSequenceParameterSet(hvcC.mid(position, length));
            position += length;
        }
    }
    return std::nullopt;
}
