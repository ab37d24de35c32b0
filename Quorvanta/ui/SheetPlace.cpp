#include "ui/SheetPlace.h"

#include <QQmlEngine>
#include <QQuickWindow>

QQuickItem *SheetPlace::area(QQuickItem *overlay)
{
    if (!overlay || !overlay->window())
        return overlay;
    // An application window's content item lies below its menu bar; a plain window's is the whole window.
    auto *content = overlay->window()->property("contentItem").value<QQuickItem *>();
    if (!content)
        return overlay;
    // The window owns it: handing it to QML must not let QML collect it.
    QQmlEngine::setObjectOwnership(content, QQmlEngine::CppOwnership);
    return content;
}
