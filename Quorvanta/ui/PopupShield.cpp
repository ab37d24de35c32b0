#include "ui/PopupShield.h"

#include <QQuickWindow>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

PopupShield::PopupShield(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Delivery skips the children of a clipping item that does not contain the point.
    setFlag(ItemClipsChildrenToShape);
}

bool PopupShield::contains(const QPointF &point) const
{
    return QQuickItem::contains(point) && !coveredByPopup(mapToScene(point));
}

// The overlay holds the items of the open popups (and their dimmers); each belongs to its popup.
bool PopupShield::coveredByPopup(const QPointF &scenePoint) const
{
    QQuickOverlay *overlay = window() ? QQuickOverlay::overlay(window()) : nullptr;
    if (!overlay)
        return false;
    const QList<QQuickItem *> shown = overlay->childItems();
    return std::any_of(shown.begin(), shown.end(), [&](QQuickItem *item) {
        auto *popup = qobject_cast<QQuickPopup *>(item->parent());
        if (!popup || !popup->isVisible() || item != popup->popupItem() || qobject_cast<QQuickToolTip *>(popup))
            return false;
        return popup->isModal() || item->contains(item->mapFromScene(scenePoint));
    });
}
