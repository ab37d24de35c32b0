#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures from the phone (contact photos, app and notification icons, album art, MMS and
// clipboard pictures) decoded within bounds, whatever their header claims: at most maxPixels as
// stored, and scaled down to `fit` when given, also for formats that ignore a scaled size or hold
// more than their header says. Qt's own allocation limit (never raised) bounds the decoding itself.
// Safe on any thread.
namespace PhonePicture {

// The largest picture a phone takes (200 MP).
inline constexpr qint64 maxPixels = 200'000'000;
// Icons and contact photos are never shown larger than this, even on a dense screen.
inline constexpr QSize iconFit{256, 256};
// Album art fills at most a card.
inline constexpr QSize artworkFit{1024, 1024};

// The picture upright as its orientation tag says, no larger than fit (proportions kept) when
// fit is valid; a null image when the bytes hold no picture or one past the bounds.
QImage decode(const QByteArray &bytes, QSize fit = {});
// The same for the picture a device holds (a file, say).
QImage read(QIODevice *device, QSize fit = {});
// The same for strict standard Base64 text (no line breaks, Latin-1 only).
QImage fromBase64(const QString &base64, QSize fit = {});

// Whether a picture of this size has more than maxPixels pixels (or is no size at all).
bool exceedsMaxPixels(QSize size);

} // namespace PhonePicture
