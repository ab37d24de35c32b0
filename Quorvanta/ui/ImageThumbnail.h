#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <QCoro/QCoroTask>

#include <optional>

// Small PNG previews of image files (photos pulled from the phone), made off the main thread.
namespace ImageThumbnail {

// The PNG bytes of the file's first image, upright, its longer side at most `maxPixel` (smaller
// images keep their size); nothing when the file cannot be read as an image.
QCoro::Task<std::optional<QByteArray>> data(QString filePath, qreal maxPixel);

// The upright image itself, decoded at that size through the picture gate (never at full size
// when the format can scale while decoding); a null image when the file cannot be read or the gate
// refuses it. For worker threads.
QImage image(const QString &filePath, qreal maxPixel);

// The same work, synchronously, for the worker thread.
std::optional<QByteArray> make(const QString &filePath, qreal maxPixel);

} // namespace ImageThumbnail
