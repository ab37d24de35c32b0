#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <functional>
#include <optional>

// HEIC files whose primary picture is a grid of HEVC tiles, as phones store large photos, built in
// the test from a few tiles encoded with libheif (many grid cells may share one tile's bytes).
struct HeicGrid
{
    // A tile as the encoder wrote it: its decoder configuration ('hvcC' box) and its data.
    struct Tile
    {
        QByteArray configuration;
        QByteArray data;
        QSize size;
    };

    QSize output;
    int rows = 1;
    int columns = 1;
    QList<Tile> tiles;
    // Which of the tiles each cell shows (0 when not given).
    std::function<int(int row, int column)> tileAt;
    // The grid's 'irot' (anticlockwise quarter turns) and 'imir' (mirror axis) properties.
    int anticlockwiseTurns = 0;
    std::optional<int> mirrorAxis;
    // Phones mark the tiles hidden; only the grid is a picture of its own.
    bool hiddenTiles = true;
    // A small picture of the whole, referenced as its thumbnail.
    std::optional<Tile> thumbnail;

    // The picture encoded as one HEVC tile; none when this libheif has no HEVC encoder.
    static std::optional<Tile> encode(const QImage &picture);
    // A photo-like picture of that size: smooth light with sensor noise, as slow to decode as a
    // camera's; the seed tints it.
    static QImage noisyPicture(QSize size, int seed);
    QByteArray file() const;
};
