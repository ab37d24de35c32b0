#pragma once

#include <QByteArray>
#include <QSize>

// Small files whose pictures are far larger than their size suggests.
namespace PictureBombs {

// A HEIC whose primary picture is an overlay declared `declared` large (its 'ispe') while its
// overlay box composes a canvas of `canvas`, over the picture of heic64: a HEIC of one 64x64
// picture as libheif's encoder writes it. Empty when heic64 is not of that form.
QByteArray heicOverlay(QSize declared, QSize canvas, const QByteArray &heic64);
// The same with a grid of one tile whose grid box gives the output size.
QByteArray heicGrid(QSize declared, QSize output, const QByteArray &heic64);
// A GIF whose screen and only frame are `size` large, holding one pixel of data.
QByteArray gif(QSize size);

} // namespace PictureBombs
