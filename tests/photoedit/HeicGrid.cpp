/*
 * Builds a HEIC file in memory as an 'ftyp' box followed by one 'meta' box that also carries the
 * picture data. encode() cuts a tile's decoder configuration and coded bytes out of a file from
 * PictureFixtures::heicOf, and file() wraps such tiles in new boxes. Item ids tie those boxes
 * together: 1 is the grid, 2 to cells + 1 are the cells in row order, cells + 2 is the thumbnail.
 * Locations, infos, references and property associations must agree on them.
 */
#include "HeicGrid.h"

#include "IsoBoxes.h"
#include "PictureFixtures.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>

namespace {

using namespace IsoBoxes;

QByteArray itemInfo(quint16 id, const char *type, bool hidden)
{
    return fullBox("infe", 2, bigEndian16(id) + bigEndian16(0) + QByteArray(type, 4) + QByteArray(1, '\0'), hidden ? 1 : 0);
}

QByteArray spatialExtent(QSize size)
{
    return fullBox("ispe", 0, bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height())));
}

// Finds the first place the four letters occur, without walking the boxes, and reads the 32-bit
// size standing before them. The result includes the 8-byte header; it is empty when the type is
// not found.
QByteArray boxIn(const QByteArray &file, const char *type)
{
    const qsizetype at = file.indexOf(type) - 4;
    return at < 0 ? QByteArray() : file.mid(at, qFromBigEndian<quint32>(file.constData() + at));
}

// Collects the property boxes and each item's associations (1-based indices, at most 127).
struct Properties
{
    QByteArray boxes;
    int count = 0;
    QByteArray associations;
    int items = 0;

    int add(const QByteArray &property)
    {
        boxes += property;
        return ++count;
    }
    void associate(quint16 item, const QList<int> &indices)
    {
        QByteArray entry = bigEndian16(item) + char(indices.size());
        // 0x80 marks the property essential and leaves seven bits for the index, so index 3 is
        // written as 0x83.
        for (const int index : indices)
            entry += char(0x80 | index);
        associations += entry;
        ++items;
    }
    QByteArray box() const
    {
        return IsoBoxes::box("iprp", IsoBoxes::box("ipco", boxes) + fullBox("ipma", 0, bigEndian32(quint32(items)) + associations));
    }
};

} // namespace

std::optional<HeicGrid::Tile> HeicGrid::encode(const QImage &picture)
{
    const std::optional<QByteArray> heic = PictureFixtures::heicOf(picture);
    if (!heic)
        return std::nullopt;
    // The 'hvcC' box is kept whole, to be stored again as a property, while mid(8) strips the
    // 'mdat' header from the coded data.
    return Tile{boxIn(*heic, "hvcC"), boxIn(*heic, "mdat").mid(8), picture.size()};
}

QImage HeicGrid::noisyPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator noise{quint32(seed)};
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Grain runs from -24 to 23 and is shared by the three channels. At x = 600 red would
            // be at least 276, so it is clamped to 255.
            const int grain = int(noise.bounded(48)) - 24;
            line[x] = qRgb(std::clamp(x / 2 + grain, 0, 255), std::clamp(y / 2 + grain, 0, 255),
                           std::clamp(seed * 16 + grain, 0, 255));
        }
    }
    return picture;
}

QByteArray HeicGrid::file() const
{
    const int cells = rows * columns;
    const quint16 gridItem = 1;
    const quint16 thumbnailItem = quint16(cells + 2);
    // Cell 5 of a grid with 4 columns is row 1, column 1. The result indexes `tiles`, which must
    // therefore not be empty.
    const auto tileOf = [&](int cell) { return tileAt ? tileAt(cell / columns, cell % columns) : 0; };

    // The item data, all in the 'idat': the grid's description, each tile's bytes, the thumbnail's.
    const QByteArray grid = QByteArray(2, '\0') + char(rows - 1) + char(columns - 1) + bigEndian16(quint16(output.width()))
                            + bigEndian16(quint16(output.height()));
    // The grid's description holds rows and columns minus one in a byte each, so neither may
    // exceed 256, and its output sides are 16-bit.
    QByteArray data = grid;
    QList<qsizetype> tileOffsets;
    for (const Tile &tile : tiles) {
        // Offsets count from the start of the 'idat' contents, so no box size affects them, and
        // cells showing the same tile share one range of bytes.
        tileOffsets.append(data.size());
        data += tile.data;
    }
    const qsizetype thumbnailOffset = data.size();
    if (thumbnail)
        data += thumbnail->data;

    const auto location = [](quint16 id, qsizetype offset, qsizetype length) {
        // Construction method 1: the bytes are in the 'idat'.
        return bigEndian16(id) + bigEndian16(1) + bigEndian16(0) + bigEndian16(1) + bigEndian32(quint32(offset))
               + bigEndian32(quint32(length));
    };
    QByteArray locations = location(gridItem, 0, grid.size());
    QByteArray infos = itemInfo(gridItem, "grid", false);
    QByteArray parts = bigEndian16(gridItem) + bigEndian16(quint16(cells));
    for (int cell = 0; cell < cells; ++cell) {
        const quint16 id = quint16(cell + 2);
        locations += location(id, tileOffsets.at(tileOf(cell)), tiles.at(tileOf(cell)).data.size());
        infos += itemInfo(id, "hvc1", hiddenTiles);
        parts += bigEndian16(id);
    }
    QByteArray references = box("dimg", parts);
    if (thumbnail) {
        locations += location(thumbnailItem, thumbnailOffset, thumbnail->data.size());
        infos += itemInfo(thumbnailItem, "hvc1", false);
        references += box("thmb", bigEndian16(thumbnailItem) + bigEndian16(1) + bigEndian16(gridItem));
    }

    Properties properties;
    // Transformations apply in the order listed, so the turn comes before the mirror.
    QList<int> gridProperties{properties.add(spatialExtent(output))};
    if (anticlockwiseTurns)
        gridProperties.append(properties.add(box("irot", QByteArray(1, char(anticlockwiseTurns & 3)))));
    if (mirrorAxis)
        gridProperties.append(properties.add(box("imir", QByteArray(1, char(*mirrorAxis & 1)))));
    properties.associate(gridItem, gridProperties);
    QList<QList<int>> tileProperties;
    // Registered once per tile, not per cell, which helps keep the indices within 127: with turn,
    // mirror and thumbnail, 61 tiles use 3 + 122 + 2 = 127.
    for (const Tile &tile : tiles)
        tileProperties.append({properties.add(tile.configuration), properties.add(spatialExtent(tile.size))});
    for (int cell = 0; cell < cells; ++cell)
        properties.associate(quint16(cell + 2), tileProperties.at(tileOf(cell)));
    if (thumbnail)
        properties.associate(thumbnailItem,
                             {properties.add(thumbnail->configuration), properties.add(spatialExtent(thumbnail->size))});

    const quint16 items = quint16(cells + 1 + (thumbnail ? 1 : 0));
    // In 'iloc', 0x44 0x00 announces 4-byte offsets and lengths and no base offset, which is the
    // layout location() writes.
    const QByteArray meta = fullBox(
        "meta", 0,
        fullBox("hdlr", 0, bigEndian32(0) + QByteArray("pict") + QByteArray(13, '\0'))
            + fullBox("pitm", 0, bigEndian16(gridItem))
            + fullBox("iloc", 1, QByteArray("\x44\x00", 2) + bigEndian16(items) + locations)
            + fullBox("iinf", 0, bigEndian16(items) + infos) + fullBox("iref", 0, references) + properties.box()
            + box("idat", data));
    return box("ftyp", QByteArray("heic") + bigEndian32(0) + QByteArray("mif1heic")) + meta;
}
