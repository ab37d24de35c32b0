#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

// Small pictures made in the test, so every expected result is known exactly.
namespace PictureFixtures {

// Four flat quadrants: red top left, green top right, blue bottom left, yellow bottom right.
QImage quadrants(QSize size);
// A w x h picture whose every pixel has its own colour (x in red, y in green).
QImage numbered(int width, int height);
QByteArray encoded(const QImage &image, const char *format, int quality = 95);
// The JPEG with an EXIF orientation tag inserted right after its start marker.
QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation);
// A baseline JPEG (4:2:0) of quadrants() at that size, written a row at a time: a 200-megapixel
// photo without holding its pixels.
QByteArray quadrantsJpeg(QSize size, int quality = 50);
// The JPEG with an ICC colour profile inserted right after its start marker.
QByteArray withIccProfile(const QByteArray &jpeg, const QByteArray &profile);
// A CMYK JPEG (YCCK-coded when asked) of the picture's bytes taken as C, M, Y, K samples stored
// inverted, as Adobe's programs write them.
QByteArray cmykJpeg(const QImage &inks, bool ycck);
// The colour a HEIC declares: an 'nclx' box's primaries (with sRGB's curve), or an ICC profile.
struct HeicColour
{
    int nclxPrimaries = 0;
    QByteArray iccProfile;
};
// A HEIC of the picture (with its alpha when it has some), when this libheif has an HEVC encoder;
// with the thumbnail when one is given, which declares no colour of its own (as phones write it).
std::optional<QByteArray> heicOf(const QImage &picture, const HeicColour &colour = {}, const QImage &thumbnail = {});
// Mean absolute difference per channel (0...255); infinite when the sizes differ.
double meanDifference(const QImage &a, const QImage &b);

} // namespace PictureFixtures
