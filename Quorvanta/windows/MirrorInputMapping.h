#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <utility>

// From a point on the shown phone screen to the phone's pixels, and the amounts of scrolls
// and pinches. Item coordinates: origin top-left, y downwards.
namespace MirrorInputMapping {

// A phone pixel with the screen size that goes into every touch and scroll message.
struct DevicePosition
{
    qint32 x = 0;
    qint32 y = 0;
    quint16 w = 0;
    quint16 h = 0;

    bool operator==(const DevicePosition &) const = default;
};

// The video fitted (aspect kept) and centred in the bounds; the bounds when a side is 0.
QRectF videoRect(QSizeF bounds, QSizeF video);
// Points in the letterbox bands clamp to the nearest video edge and every position stays on the
// screen (0 ... width-1, 0 ... height-1). None without a video size or with an empty rectangle.
std::optional<DevicePosition> devicePoint(QPointF point, QSizeF bounds, QSize video);

// A scroll delta (pixels of a touchpad, or wheel lines) as the message's amount, -1 ... 1.
float scrollAmount(double delta);

double initialPinchRadius(quint16 screenWidth);
double nextPinchRadius(double radius, double magnification);
// The x of the two virtual fingers, left and right of the centre, kept on the screen.
std::pair<qint32, qint32> pinchFingerXs(const DevicePosition &centre, double radius);

} // namespace MirrorInputMapping
