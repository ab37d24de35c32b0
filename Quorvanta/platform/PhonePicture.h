#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Pictures from the phone (contact photos, app and notification icons, album art, MMS and
// clipboard pictures) decoded through the picture gate, within its memory budget whatever their
// header claims, and scaled down to `fit` when given. Safe on any thread; meant for workers.
namespace PhonePicture {

// Icons and contact photos are never shown larger than this, even on a dense screen.
inline constexpr QSize iconFit{256, 256};
// Album art fills at most a card.
inline constexpr QSize artworkFit{1024, 1024};

// The picture upright as its orientation tag says, no larger than fit (proportions kept) when
// fit is valid; a null image when the bytes hold no picture or one the gate refuses.
QImage decode(const QByteArray &bytes, QSize fit = {});
// The same for strict standard Base64 text (no line breaks, Latin-1 only).
QImage fromBase64(const QString &base64, QSize fit = {});
// The bytes of such text; nothing when it is not strict standard Base64.
std::optional<QByteArray> bytesFromBase64(const QString &base64);

} // namespace PhonePicture
