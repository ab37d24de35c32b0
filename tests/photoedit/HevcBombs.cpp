/*
 * Makes HEIC files whose boxes are at odds with the HEVC data inside them. ffmpeg codes grey
 * pictures into an Annex B stream, nalUnits() splits it, and lengthPrefixed() rejoins the units in
 * the form an item holds. gridOfLyingTiles() leaves the stream's parameter sets in the tile data
 * beside an 'hvcC' from another picture, while itemOfManyPictures() moves them into an 'hvcC' of
 * their own. Both give none when the encoding fails.
 */
#include "HevcBombs.h"

#include "HeicGrid.h"
#include "IsoBoxes.h"

#include <QProcess>

namespace HevcBombs {

namespace {

using namespace IsoBoxes;

int nalType(const QByteArray &nal)
{
    // The type is bits 1 to 6 of the first header byte: 0x42 gives 33, a sequence parameter set.
    return nal.isEmpty() ? -1 : (quint8(nal.at(0)) >> 1) & 0x3f;
}

bool isParameterSet(const QByteArray &nal)
{
    const int type = nalType(nal);
    return type >= 32 && type <= 34;
}

// The NAL units of an Annex B stream (each after a 00 00 01 start code).
QList<QByteArray> nalUnits(const QByteArray &stream)
{
    QList<QByteArray> units;
    qsizetype at = stream.indexOf(QByteArray("\0\0\1", 3));
    while (at >= 0) {
        const qsizetype start = at + 3;
        const qsizetype next = stream.indexOf(QByteArray("\0\0\1", 3), start);
        QByteArray unit = stream.mid(start, next < 0 ? -1 : next - start);
        // A four-byte start code leaves its extra zero at the end of the unit before. A NAL unit
        // never ends in a zero byte, so chopping loses nothing.
        while (unit.endsWith('\0'))
            unit.chop(1);
        units.append(unit);
        at = next;
    }
    return units;
}

// Flat grey pictures coded by ffmpeg's x265.
std::optional<QList<QByteArray>> codedPictures(QSize size, int pictures)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("color=gray:s=%1x%2").arg(size.width()).arg(size.height()), QStringLiteral("-frames:v"),
                  QString::number(pictures), QStringLiteral("-c:v"), QStringLiteral("libx265"), QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"), QStringLiteral("-x265-params"), QStringLiteral("log-level=error"),
                  QStringLiteral("-f"), QStringLiteral("hevc"), QStringLiteral("-")});
    // The wait also fails when ffmpeg cannot be started; otherwise it lasts up to five minutes.
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> units = nalUnits(ffmpeg.readAllStandardOutput());
    if (units.isEmpty())
        return std::nullopt;
    return units;
}

// NAL units as an HEIF item's data holds them.
QByteArray lengthPrefixed(const QList<QByteArray> &units)
{
    QByteArray data;
    // The 4-byte lengths must agree with the length size that configurationBox() declares.
    for (const QByteArray &unit : units)
        data += bigEndian32(quint32(unit.size())) + unit;
    return data;
}

QByteArray spatialExtent(QSize size)
{
    return fullBox("ispe", 0, bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height())));
}

// A HEIC whose only item, the primary picture, is this HEVC picture, its data in the 'idat'.
QByteArray singleItemFile(const QByteArray &configuration, QSize declared, const QByteArray &data)
{
    const QByteArray location = bigEndian16(1) + bigEndian16(1) + bigEndian16(0) + bigEndian16(1) + bigEndian32(0)
                                + bigEndian32(quint32(data.size()));
    // The last 'ipma' bytes say two properties, 1 and 2, each marked essential: the configuration
    // and the size, in their order within 'ipco'.
    const QByteArray properties = box("ipco", configuration + spatialExtent(declared))
                                  + fullBox("ipma", 0, bigEndian32(1) + bigEndian16(1) + QByteArray("\x02\x81\x82", 3));
    const QByteArray meta = fullBox(
        "meta", 0,
        fullBox("hdlr", 0, bigEndian32(0) + QByteArray("pict") + QByteArray(13, '\0')) + fullBox("pitm", 0, bigEndian16(1))
            + fullBox("iloc", 1, QByteArray("\x44\x00", 2) + bigEndian16(1) + location)
            + fullBox("iinf", 0, bigEndian16(1) + fullBox("infe", 2, bigEndian16(1) + bigEndian16(0) + QByteArray("hvc1") + QByteArray(1, '\0')))
            + box("iprp", properties) + box("idat", data));
    return box("ftyp", QByteArray("heic") + bigEndian32(0) + QByteArray("mif1heic")) + meta;
}

} // namespace

QByteArray configurationBox(const QList<QByteArray> &parameterSets)
{
    // Version 1; profile fields left zero; 4-byte NAL lengths (0xff: reserved bits set).
    QByteArray body = char(1) + QByteArray(20, '\0') + char(0xff) + char(parameterSets.size());
    // Each set gets an array of its own: completeness bit and type, a count of one, a 16-bit
    // length, then the bytes. A VPS, type 32, starts with 0xa0.
    for (const QByteArray &set : parameterSets)
        body += char(0x80 | nalType(set)) + bigEndian16(1) + bigEndian16(quint16(set.size())) + set;
    return box("hvcC", body);
}

std::optional<QByteArray> gridOfLyingTiles(QSize coded)
{
    const std::optional<QList<QByteArray>> units = codedPictures(coded, 1);
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::gray);
    const std::optional<HeicGrid::Tile> honest = HeicGrid::encode(small);
    if (!units || !honest)
        return std::nullopt;
    // Keeps the configuration and 64x64 size of the real tile and swaps only the data. All units
    // go in, parameter sets included, so a decoder meets the `coded` size there.
    HeicGrid::Tile lying = *honest;
    lying.data = lengthPrefixed(*units);
    return HeicGrid{{128, 128}, 2, 2, {lying, lying, lying, lying}, [](int row, int column) { return row * 2 + column; },
                    0, std::nullopt, true, std::nullopt}
        .file();
}

std::optional<QByteArray> itemOfManyPictures(QSize size, int pictures)
{
    const std::optional<QList<QByteArray>> units = codedPictures(size, pictures);
    if (!units)
        return std::nullopt;
    QList<QByteArray> parameterSets;
    QList<QByteArray> rest;
    // Both lists keep the stream's order; coded pictures and any other units that are not
    // parameter sets go to the item's data.
    for (const QByteArray &unit : *units)
        (isParameterSet(unit) ? parameterSets : rest).append(unit);
    return singleItemFile(configurationBox(parameterSets), size, lengthPrefixed(rest));
}

} // namespace HevcBombs
