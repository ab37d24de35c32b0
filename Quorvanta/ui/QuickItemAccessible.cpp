#include "ui/QuickItemAccessible.h"

#include <QtQuick/private/qquickitem_p.h>

namespace {

// Asked before Qt's own factory, which was installed earlier; it makes the same choice Qt's makes.
QAccessibleInterface *quickItemAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1StringView("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new QuickItemAccessible(item);
}

} // namespace

QuickItemAccessible::QuickItemAccessible(QQuickItem *item)
    : QAccessibleQuickItem(item)
{
}

QAccessible::State QuickItemAccessible::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    if (!item()->isEnabled())
        state.disabled = true;
    return state;
}

void QuickItemAccessible::install()
{
    QAccessible::installFactory(quickItemAccessible);
}
