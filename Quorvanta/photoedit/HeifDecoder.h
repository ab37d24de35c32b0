#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// HEIF/HEIC pictures through libheif: Qt reads none on Linux.
namespace HeifDecoder {

bool isHeif(const QByteArray &data);
// The primary picture with its rotation and mirror applied; nothing when it cannot be decoded.
std::optional<QImage> decode(const QByteArray &data, qint64 maxPixels);

} // namespace HeifDecoder
