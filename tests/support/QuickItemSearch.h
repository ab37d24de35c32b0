#pragma once

#include <QQuickItem>
#include <QString>

// Finds an item by object name through the visual tree: items made by loaders, repeaters and
// views are not always QObject children of the item that shows them.
inline QQuickItem *findQuickItem(QQuickItem *item, const QString &objectName)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findQuickItem(child, objectName))
            return found;
    }
    return nullptr;
}
