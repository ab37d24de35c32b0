#include "PictureBombs.h"

#include <QtEndian>

namespace PictureBombs {

namespace {

QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray box(const char *type, const QByteArray &body)
{
    return bigEndian32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

QByteArray fullBox(const char *type, quint8 version, const QByteArray &body)
{
    return box(type, bigEndian32(quint32(version) << 24) + body);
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

} // namespace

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

QByteArray gif(QSize size)
{
    const QByteArray width = littleEndian16(quint16(size.width()));
    const QByteArray height = littleEndian16(quint16(size.height()));
    // No colour table; one frame over the whole screen whose LZW data (code size 2) is one pixel.
    return QByteArray("GIF89a") + width + height + QByteArray(3, '\0') + QByteArray(",") + QByteArray(4, '\0') + width
           + height + QByteArray(1, '\0') + QByteArray("\x02\x02\x44\x01\x00;", 6);
}

} // namespace PictureBombs
