#include "windows/PopoutPlacement.h"

#include "windows/MirrorGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The section's title with its toolbar buttons, at the top of the section pane.
constexpr int toolbarRowHeight = 56;
const QSize wayBackArea(260, 180);

QRect onScreen(QQuickItem *item, const QRectF &rect)
{
    return QRectF(item->mapToGlobal(rect.topLeft()), rect.size()).toAlignedRect();
}

// The window moved as little as it takes to stand whole in the area.
QPoint keptWithin(const QRect &area, const QRect &window)
{
    return {std::clamp(window.left(), area.left(), std::max(area.left(), area.right() + 1 - window.width())),
            std::clamp(window.top(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height()))};
}

} // namespace

QList<QRect> PopoutPlacement::mainWindowControls() const
{
    QQuickItem *sectionPane = m_mainContent->findChild<QQuickItem *>(QStringLiteral("detail"));
    if (!sectionPane)
        sectionPane = m_mainContent;
    const QPointF centre(sectionPane->width() / 2, sectionPane->height() / 2);
    const QRectF wayBack(centre - QPointF(wayBackArea.width() / 2.0, wayBackArea.height() / 2.0), wayBackArea);
    return {onScreen(sectionPane, wayBack), onScreen(sectionPane, QRectF(0, 0, sectionPane->width(), toolbarRowHeight))};
}

void PopoutPlacement::place()
{
    QQuickWindow *mainWindow = m_mainContent ? m_mainContent->window() : nullptr;
    if (!m_window || !mainWindow || !mainWindow->screen())
        return;
    // It opens on the main window's screen and stays on its own from then on.
    QScreen *screen = m_placedAt ? m_window->screen() : mainWindow->screen();
    const QRect available = screen->availableGeometry();
    m_window->setHeight(std::min(m_window->height(), available.height()));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const bool movedByUser = m_placedAt && m_window->position() != *m_placedAt;
    const QPoint place = movedByUser ? keptWithin(available, m_window->geometry())
                                     : MirrorGeometry::popoutPosition(available, mainWindow->frameGeometry(),
                                                                      mainWindowControls(), m_window->size());
    m_window->setPosition(place);
    m_placedAt = place;
}
