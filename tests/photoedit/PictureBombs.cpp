#include "PictureBombs.h"

#include "IsoBoxes.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace PictureBombs {

namespace {

using namespace IsoBoxes;

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray itemInfo(quint16 id, const char *type)
{
    return fullBox("infe", 2, bigEndian16(id) + bigEndian16(0) + QByteArray(type, 4) + QByteArray(1, '\0'));
}

QByteArray spatialExtent(QSize size)
{
    return fullBox("ispe", 0, bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height())));
}

// Item 1 (the primary, an overlay) and item 2 (its HEVC picture), both stored in the 'idat'.
QByteArray itemLocations(qsizetype overlaySize, qsizetype hevcSize)
{
    const auto location = [](quint16 id, qsizetype offset, qsizetype length) {
        // Construction method 1: the item's bytes are in the 'idat' box.
        return bigEndian16(id) + bigEndian16(1) + bigEndian16(0) + bigEndian16(1) + bigEndian32(quint32(offset))
               + bigEndian32(quint32(length));
    };
    return fullBox("iloc", 1,
                   QByteArray("\x44\x00", 2) + bigEndian16(2) + location(1, 0, overlaySize)
                       + location(2, overlaySize, hevcSize));
}

// A derived picture (item 1, the primary) of the given type and bytes, made of one HEVC picture
// (item 2) taken from a 64x64 HEIC file.
QByteArray derivedHeic(const char *type, const QByteArray &derivation, QSize declared, const QByteArray &heic64)
{
    // libheif writes one picture as its 'hvcC' property and an 'mdat' holding only its data.
    const auto boxAt = [&](const char *boxType) {
        const qsizetype at = heic64.indexOf(boxType) - 4;
        return at < 0 ? QByteArray() : heic64.mid(at, qFromBigEndian<quint32>(heic64.constData() + at));
    };
    const QByteArray hevcConfiguration = boxAt("hvcC");
    const QByteArray hevc = boxAt("mdat").mid(8);
    if (hevcConfiguration.isEmpty() || hevc.isEmpty())
        return {};
    const QByteArray properties =
        box("ipco", spatialExtent(declared) + hevcConfiguration + spatialExtent(QSize(64, 64)))
        + fullBox("ipma", 0,
                  bigEndian32(2) + bigEndian16(1) + QByteArray("\x01\x81", 2) + bigEndian16(2)
                      + QByteArray("\x02\x82\x03", 3));
    const QByteArray meta = fullBox(
        "meta", 0,
        fullBox("hdlr", 0, bigEndian32(0) + QByteArray("pict") + QByteArray(13, '\0'))
            + fullBox("pitm", 0, bigEndian16(1)) + itemLocations(derivation.size(), hevc.size())
            + fullBox("iinf", 0, bigEndian16(2) + itemInfo(1, type) + itemInfo(2, "hvc1"))
            + fullBox("iref", 0, box("dimg", bigEndian16(1) + bigEndian16(1) + bigEndian16(2)))
            + box("iprp", properties) + box("idat", derivation + hevc));
    return box("ftyp", QByteArray("heic") + bigEndian32(0) + QByteArray("mif1heic")) + meta;
}

QByteArray marker(quint8 code, const QByteArray &body)
{
    return QByteArray(1, char(0xff)) + char(code) + bigEndian16(quint16(body.size() + 2)) + body;
}

// One quantisation table of ones, and the frame header: 8-bit samples, three components with
// table 0, the first sampled lumaSampling x lumaSampling, the others 1x1.
QByteArray jpegFrame(quint8 frameMarker, QSize size, int lumaSampling = 1)
{
    QByteArray components;
    for (char id = 1; id <= 3; ++id)
        components += QByteArray(1, id) + char(id == 1 ? lumaSampling * 0x11 : 0x11) + char(0);
    return marker(0xdb, QByteArray(1, '\0') + QByteArray(64, 1))
           + marker(frameMarker, QByteArray(1, 8) + bigEndian16(quint16(size.height())) + bigEndian16(quint16(size.width()))
                                     + char(3) + components);
}

// A Huffman table (class 0 DC, 1 AC; id 0) giving its symbols codes of lengths 1, 2, 3 ...
QByteArray huffmanTable(quint8 tableClass, const QByteArray &symbols)
{
    QByteArray counts(16, '\0');
    for (qsizetype index = 0; index < symbols.size(); ++index)
        counts[index] = 1;
    return marker(0xc4, QByteArray(1, char(tableClass << 4)) + counts + symbols);
}

QByteArray scanHeader(const QByteArray &components, quint8 start, quint8 end)
{
    QByteArray body(1, char(components.size()));
    for (const char id : components)
        body += QByteArray(1, id) + char(0);
    return marker(0xda, body + char(start) + char(end) + char(0));
}

// Entropy-coded bits, padded with ones and with every 0xff byte stuffed.
class BitWriter
{
public:
    void write(quint32 value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            m_byte = quint8((m_byte << 1) | ((value >> bit) & 1));
            if (++m_bits == 8)
                flushByte();
        }
    }
    QByteArray finished()
    {
        while (m_bits != 0)
            write(1, 1);
        return m_bytes;
    }

private:
    void flushByte()
    {
        m_bytes += char(m_byte);
        if (m_byte == 0xff)
            m_bytes += '\0';
        m_byte = 0;
        m_bits = 0;
    }
    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_bits = 0;
};

} // namespace

QByteArray jpegHeader(QSize size)
{
    return QByteArray("\xff\xd8", 2) + jpegFrame(0xc0, size) + huffmanTable(0, QByteArray(1, '\0'))
           + huffmanTable(1, QByteArray(1, '\0')) + scanHeader(QByteArray("\x01\x02\x03", 3), 0, 63) + QByteArray("\xff\xd9", 2);
}

QByteArray progressiveJpeg(QSize size, int lumaSampling)
{
    // Blocks of a component whose samples cover 1/subsampling of each side.
    const auto blocksOf = [&](int subsampling) {
        const int side = 8 * subsampling;
        return qint64((size.width() + side - 1) / side) * ((size.height() + side - 1) / side);
    };
    const qint64 units = blocksOf(lumaSampling);
    // DC: category 0 (no difference) is the code "0", one bit a block; a unit holds each
    // component's blocks.
    QByteArray jpeg = QByteArray("\xff\xd8", 2) + jpegFrame(0xc2, size, lumaSampling) + huffmanTable(0, QByteArray(1, '\0'))
                      + scanHeader(QByteArray("\x01\x02\x03", 3), 0, 0);
    BitWriter dc;
    for (qint64 block = 0; block < units * (lumaSampling * lumaSampling + 2); ++block)
        dc.write(0, 1);
    jpeg += dc.finished();
    // AC: runs of ended blocks, 2^14 + 14 bits ("0") and 2^r + r bits ("10", "110", ... for the rest).
    QByteArray runSymbols;
    for (int run = 14; run >= 0; --run)
        runSymbols += char(run << 4);
    jpeg += huffmanTable(1, runSymbols);
    for (char component = 1; component <= 3; ++component) {
        jpeg += scanHeader(QByteArray(1, component), 1, 63);
        BitWriter ac;
        qint64 left = blocksOf(component == 1 ? 1 : lumaSampling);
        while (left > 0) {
            int run = 14;
            while ((qint64(1) << run) > left)
                --run;
            const qint64 taken = std::min<qint64>(left, (qint64(2) << run) - 1);
            const int codeLength = 15 - run;
            // The code of symbol k (k = 14 - run) is k ones followed by a zero.
            ac.write(((1u << codeLength) - 2) & ((1u << codeLength) - 1), codeLength);
            ac.write(quint32(taken - (qint64(1) << run)), run);
            left -= taken;
        }
        jpeg += ac.finished();
    }
    return jpeg + QByteArray("\xff\xd9", 2);
}

QByteArray heicOverlay(QSize declared, QSize canvas, const QByteArray &heic64)
{
    // Version 0, 16-bit fields: the canvas fill, its size and the one picture's offset.
    const QByteArray overlay = QByteArray(2, '\0') + QByteArray(6, '\0') + bigEndian16(0xffff)
                               + bigEndian16(quint16(canvas.width())) + bigEndian16(quint16(canvas.height()))
                               + QByteArray(4, '\0');
    return derivedHeic("iovl", overlay, declared, heic64);
}

QByteArray heicGrid(QSize declared, QSize output, const QByteArray &heic64)
{
    // Version 0, 16-bit fields: one row and one column, then the output size.
    const QByteArray grid = QByteArray(2, '\0') + QByteArray(2, '\0') + bigEndian16(quint16(output.width()))
                            + bigEndian16(quint16(output.height()));
    return derivedHeic("grid", grid, declared, heic64);
}

QByteArray resizedOverlay(QByteArray overlay, int side)
{
    const qsizetype declared = overlay.indexOf("ispe") + 8;
    // The overlay's own bytes open the 'idat': version, flags, four fill colours, then the canvas.
    const qsizetype canvas = overlay.indexOf("idat") + 4 + 10;
    if (declared < 8 || canvas < 14 || canvas + 4 > overlay.size())
        return {};
    qToBigEndian<quint32>(quint32(side), overlay.data() + declared);
    qToBigEndian<quint32>(quint32(side), overlay.data() + declared + 4);
    qToBigEndian<quint16>(quint16(side), overlay.data() + canvas);
    qToBigEndian<quint16>(quint16(side), overlay.data() + canvas + 2);
    return overlay;
}

QByteArray pngHeader(QSize size)
{
    const auto chunk = [](const char *type, const QByteArray &body) {
        const QByteArray typed = QByteArray(type, 4) + body;
        return bigEndian32(quint32(body.size())) + typed + bigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
    };
    // 8-bit RGB, no interlacing; the data is a zlib stream of the first rows only.
    const QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height())) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray rows = qCompress(QByteArray(4096, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows) + chunk("IEND", {});
}

QByteArray gif(QSize size)
{
    const QByteArray width = littleEndian16(quint16(size.width()));
    const QByteArray height = littleEndian16(quint16(size.height()));
    // No colour table; one frame over the whole screen whose LZW data (code size 2) is one pixel.
    return QByteArray("GIF89a") + width + height + QByteArray(3, '\0') + QByteArray(",") + QByteArray(4, '\0') + width
           + height + QByteArray(1, '\0') + QByteArray("\x02\x02\x44\x01\x00;", 6);
}

} // namespace PictureBombs
