#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

#include <optional>

// HEIC files whose HEVC data codes larger or more pictures than their boxes declare, coded in the
// test by ffmpeg's x265 (flat grey pictures, a few bytes each).
namespace HevcBombs {

// A grid of 2x2 tiles whose 'hvcC' and 'ispe' say 64x64 while each tile's data carries its own
// parameter sets coding a picture of `coded`.
std::optional<QByteArray> gridOfLyingTiles(QSize coded);
// One HEVC item whose 'hvcC' and 'ispe' say `size`, holding `pictures` coded pictures of it.
std::optional<QByteArray> itemOfManyPictures(QSize size, int pictures);

// An 'hvcC' box holding these parameter sets (VPS, SPS, PPS NAL units), NAL lengths of 4 bytes.
QByteArray configurationBox(const QList<QByteArray> &parameterSets);

} // namespace HevcBombs
