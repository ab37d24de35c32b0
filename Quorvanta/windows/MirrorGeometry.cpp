#include "windows/MirrorGeometry.h"

#include <QQuickWindow>
#include <QScreen>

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
    return aspect / (1 - popoutBezelShare + popoutBezelShare * aspect);
}

QString MirrorGeometry::formatElapsed(double seconds)
{
    const qint64 whole = qint64(std::round(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QPoint MirrorGeometry::popoutPosition(QRect available, QRect mainWindow, QRect keepVisible, QSize size)
{
    constexpr int gap = 12;
    const int top = std::clamp(mainWindow.top(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    const QList<QPoint> places{
        {mainWindow.right() + 1 + gap, top},
        {mainWindow.left() - gap - size.width(), top},
        {available.right() + 1 - size.width(), top},
        {available.left(), top},
    };
    const auto fits = [&](QPoint place) { return available.contains(QRect(place, size)); };
    const auto spares = [&](QPoint place) { return fits(place) && !QRect(place, size).intersects(keepVisible); };
    if (const auto place = std::find_if(places.begin(), places.end(), spares); place != places.end())
        return *place;
    const auto place = std::find_if(places.begin(), places.end(), fits);
    return place != places.end() ? *place : places.at(2);
}

void MirrorGeometry::placePopout(QWindow *popout, QQuickItem *mainContent)
{
    QWindow *mainWindow = mainContent ? mainContent->window() : nullptr;
    if (!popout || !mainWindow || !mainWindow->screen())
        return;
    auto *sectionPane = mainContent->findChild<QQuickItem *>(QStringLiteral("detail"));
    if (!sectionPane)
        sectionPane = mainContent;
    // Where the mirroring page shows "이 창으로 가져오기" while the phone is popped out.
    const QPointF paneCentre = sectionPane->mapToGlobal(QPointF(sectionPane->width() / 2, sectionPane->height() / 2));
    const QRect keepVisible(paneCentre.toPoint() - QPoint(130, 90), QSize(260, 180));
    const QRect available = mainWindow->screen()->availableGeometry();
    popout->setHeight(std::min(popout->height(), available.height()));
    popout->setPosition(popoutPosition(available, mainWindow->frameGeometry(), keepVisible, popout->size()));
}
