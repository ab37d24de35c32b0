#pragma once

#include <QImage>
#include <QString>

// The text a phone's wireless-debugging QR scanner reads.
QString qrPayload(const QString &serviceName, const QString &password);

// The QR code of the text (error correction M) with a quiet zone of four modules, each module
// scale by scale pixels, black on white; a null image when the text cannot be encoded.
QImage makeQRImage(const QString &text, double scale);
