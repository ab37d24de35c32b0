/*
 * Computes sizes and places from the arguments alone, with no state kept between calls. The frame
 * functions share videoAspect(), so an unknown video size still gives a phone-like shape and no
 * division by zero.
 */
#include "windows/MirrorGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double stageMargin = 48;
constexpr double controlBarRoom = 66;
constexpr double bodyMargin = 24;
constexpr double popoutBezelShare = 0.07;
} // namespace

double MirrorGeometry::videoAspect(QSizeF video)
{
    return video.width() > 0 && video.height() > 0 ? video.width() / video.height() : fallbackAspect;
}

QSizeF MirrorGeometry::pageFrameSize(QSizeF stage, bool vertical, QSizeF video)
{
    // A 500 x 900 stage with the bar below leaves 452 x 786; at aspect 0.5 the full height needs a
    // width of 393, which fits, so the frame is 393 x 786.
    const double availableWidth = stage.width() - stageMargin - (vertical ? controlBarRoom : 0);
    const double availableHeight = stage.height() - stageMargin - (vertical ? 0 : controlBarRoom);
    if (availableWidth <= 0 || availableHeight <= 0)
        return {0, 0};
    const double aspect = videoAspect(video);
    const double heightFitWidth = availableHeight * aspect;
    if (heightFitWidth <= availableWidth)
        return {heightFitWidth, availableHeight};
    return {availableWidth, availableWidth / aspect};
}

QSizeF MirrorGeometry::phoneBodySize(QSizeF space, QSizeF video)
{
    const double aspect = videoAspect(video);
    double screenHeight = std::max(space.height() - bodyMargin, 0.0);
    double screenWidth = screenHeight * aspect;
    // A 300 x 900 space at aspect 0.5 would need a width of 438 + 24, so the width decides
    // instead: the screen is 276 x 552 and the body 300 x 576.
    if (space.width() < screenWidth + bodyMargin) {
        screenWidth = std::max(space.width() - bodyMargin, 0.0);
        screenHeight = screenWidth / aspect;
    }
    return {screenWidth + bodyMargin, screenHeight + bodyMargin};
}

double MirrorGeometry::popoutWindowAspect(QSizeF video, bool streaming)
{
    if (!streaming)
        return fallbackAspect;
    const double aspect = videoAspect(video);
    // The bezels take 7% of the window's width from both its width and its height. At aspect 0.5,
    // a window 100 wide has a 93 x 186 screen and is 193 high, a ratio of about 0.518.
    return aspect / (1 - popoutBezelShare + popoutBezelShare * aspect);
}

QString MirrorGeometry::formatElapsed(double seconds)
{
    // Rounding the total before splitting it carries into the minutes: 59.6 gives "1:00". Hours
    // are not split off, so 3600 gives "60:00".
    const qint64 whole = qint64(std::round(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QPoint MirrorGeometry::popoutPosition(QRect available, QRect mainWindow, const QList<QRect> &controls, QSize size)
{
    constexpr int gap = 12;
    // QRect's bottom() and right() are one less than top + height and left + width, hence the + 1.
    // The max keeps the clamp below valid when the window is taller than the free area.
    const int lowest = std::max(available.top(), available.bottom() + 1 - size.height());
    const QList<int> lefts{mainWindow.right() + 1 + gap, mainWindow.left() - gap - size.width(),
                           available.right() + 1 - size.width(), available.left()};
    const QList<int> tops{std::clamp(mainWindow.top(), available.top(), lowest), lowest, available.top()};
    const QList<QRect> spared = QList<QRect>{mainWindow} + controls;
    // One bit per rectangle spared, the first the highest.
    const auto worth = [&](const QRect &place) {
        // With two controls, sparing just the main window gives binary 100 = 4, which beats
        // sparing both controls, 011 = 3.
        int bits = 0;
        for (const QRect &shown : spared)
            bits = bits * 2 + (place.intersects(shown) ? 0 : 1);
        return bits;
    };
    // Used when no place holds the whole window: the right edge, level with the main window.
    QPoint best(lefts.at(2), tops.at(0));
    int bestWorth = -1;
    for (const int left : lefts) {
        for (const int top : tops) {
            const QRect place(QPoint(left, top), size);
            // The strict comparison keeps the earlier place on a tie, so the order of lefts and
            // tops is the order of preference.
            if (available.contains(place) && worth(place) > bestWorth) {
                best = place.topLeft();
                bestWorth = worth(place);
            }
        }
    }
    return best;
}

QSize MirrorGeometry::fittedSize(double aspect, int height, QSize available)
{
    // Height 800 at aspect 0.5 in a 1000 x 600 area gives min(800, 600, 2000) = 600, so 300 x 600.
    // The aspect must be above zero.
    const int fittedHeight = std::min({height, available.height(), int(available.width() / aspect)});
    return {int(std::round(aspect * fittedHeight)), fittedHeight};
}
