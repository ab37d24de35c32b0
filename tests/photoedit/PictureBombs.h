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
// An overlay HEIC as libheif writes one (its 'ispe' first, then the overlay's canvas in the
// 'idat') with both sizes made side x side.
QByteArray resizedOverlay(QByteArray overlay, int side);
// A GIF whose screen and only frame are `size` large, holding one pixel of data.
QByteArray gif(QSize size);
// A PNG of that size (8-bit RGB) made of its header and a few bytes of picture data.
QByteArray pngHeader(QSize size);
// A baseline JPEG (three components, 4:4:4) of that size made of its header alone: tables, frame
// and scan headers, no picture data.
QByteArray jpegHeader(QSize size);
// A valid progressive JPEG of that size, flat grey: three components, the first sampled
// lumaSampling x lumaSampling (1 for 4:4:4, 2 for 4:2:0), the others 1x1; a first scan of all-zero
// DC differences and one spectral scan per component that ends every block at once. About a bit
// per block.
QByteArray progressiveJpeg(QSize size, int lumaSampling = 1);

} // namespace PictureBombs
