/*
 * Builds the pairing text and draws a text as a QR image with libqrencode, whose functions are
 * looked up at run time. If they aren't available or no code can be made, the result is a null
 * image.
 */
#include "pairing/QrCode.h"

#include "platform/LateLibrary.h"

#include <QPainter>

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace {

constexpr int quietZoneModules = 4;

// Opened at the first code drawn: only the wireless pairing screen draws one.
struct QrEncode
{
    LateLibrary library{QStringLiteral("qrencode"), 4};
    QUORVANTA_LATE_FUNCTION(QRcode_encodeData);
    QUORVANTA_LATE_FUNCTION(QRcode_free);
};

} // namespace

QString qrPayload(const QString &serviceName, const QString &password)
{
    // Both parts go in unescaped, so neither may hold a character with a meaning in this format,
    // such as a semicolon.
    return QStringLiteral("WIFI:T:ADB;S:") + serviceName + QStringLiteral(";P:") + password + QStringLiteral(";;");
}

QImage makeQRImage(const QString &text, double scale)
{
    const QrEncode *qr = lateFunctions<QrEncode>();
    if (!qr)
        return {};
    const QByteArray bytes = text.toUtf8();
    // At least one pixel, so a scale of 0.3, which rounds to 0, still draws.
    const int pixelsPerModule = std::max(1, int(std::lround(scale)));
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        qr->QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                              QR_ECLEVEL_M),
        qr->QRcode_free);
    if (!code)
        return {};
    // A code of 21 modules becomes 21 + 8 = 29, which at scale 12 makes 348 pixels a side.
    const int modules = code->width + 2 * quietZoneModules;
    QImage image(modules * pixelsPerModule, modules * pixelsPerModule, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit tells black from white; the others hold further marks of the
            // encoder.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + quietZoneModules) * pixelsPerModule, (y + quietZoneModules) * pixelsPerModule,
                                 pixelsPerModule, pixelsPerModule, Qt::black);
        }
    }
    return image;
}
