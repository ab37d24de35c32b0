/*
 * Converts pointer, scroll and pinch input on the mirrored view into values for the phone's
 * screen. videoRect() finds where the picture sits in the view, and devicePoint() measures against
 * that rectangle; the resulting position can then serve as the centre for pinchFingerXs().
 */
#include "windows/MirrorInputMapping.h"

#include <algorithm>
#include <cmath>

namespace MirrorInputMapping {

namespace {
constexpr double scrollUnit = 40.0;
constexpr double pinchWidthShare = 0.12;
constexpr double smallestStartRadius = 40.0;
constexpr double smallestRadius = 8.0;
constexpr int largestScreenSide = 65535;
} // namespace

QRectF videoRect(QSizeF bounds, QSizeF video)
{
    if (video.width() <= 0 || video.height() <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return QRectF(QPointF(0, 0), bounds);
    // The smaller scale shows the whole picture and leaves bars: 1080 x 2160 in a 400 x 400 view
    // becomes 200 x 400, starting at x = 100.
    const double scale = std::min(bounds.width() / video.width(), bounds.height() / video.height());
    const QSizeF fitted = video * scale;
    return QRectF(QPointF((bounds.width() - fitted.width()) / 2, (bounds.height() - fitted.height()) / 2), fitted);
}

std::optional<DevicePosition> devicePoint(QPointF point, QSizeF bounds, QSize video)
{
    if (!video.isValid() || video.width() <= 0 || video.height() <= 0)
        return std::nullopt;
    const QRectF rect = videoRect(bounds, QSizeF(video));
    if (rect.width() <= 0 || rect.height() <= 0)
        return std::nullopt;
    // A point on the bars lands on the nearest edge of the picture instead of being refused.
    const double nx = std::clamp((point.x() - rect.left()) / rect.width(), 0.0, 1.0);
    const double ny = std::clamp((point.y() - rect.top()) / rect.height(), 0.0, 1.0);
    // std::round rounds halves away from zero.
    const double x = std::min(std::round(video.width() * nx), double(video.width() - 1));
    // The far edge would round to one past the last pixel: with a height of 2400, ny = 1 gives
    // 2400, cut to 2399.
    const double y = std::min(std::round(video.height() * ny), double(video.height() - 1));
    return DevicePosition{qint32(x), qint32(y), quint16(std::min(video.width(), largestScreenSide)),
                          quint16(std::min(video.height(), largestScreenSide))};
}

float scrollAmount(double delta)
{
    // A delta of 20 gives 0.5; anything from 40 up gives 1.
    return float(std::clamp(delta / scrollUnit, -1.0, 1.0));
}

double initialPinchRadius(quint16 screenWidth)
{
    // A width of 1080 gives 129.6, while 300 would give 36 and is raised to 40.
    return std::max(screenWidth * pinchWidthShare, smallestStartRadius);
}

double nextPinchRadius(double radius, double magnification)
{
    // The lower bound also keeps later steps working, as a radius of 0 could never grow again by
    // multiplying.
    return std::max(radius * (1 + magnification), smallestRadius);
}

std::pair<qint32, qint32> pinchFingerXs(const DevicePosition &centre, double radius)
{
    const qint64 r = qint64(radius);
    const qint64 rightmost = qint64(centre.w) - 1;
    // Each finger is limited on its own, so near an edge they are no longer symmetric: centre 50
    // with radius 129 gives 0 and 179. Applying the 0 last keeps the result valid for a width of
    // 0.
    const auto onScreen = [rightmost](qint64 x) { return qint32(std::max<qint64>(0, std::min(x, rightmost))); };
    return {onScreen(centre.x - r), onScreen(centre.x + r)};
}

} // namespace MirrorInputMapping
