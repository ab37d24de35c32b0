/*
 * Gathers the notifications that pass the filter into groups by package in one pass, then sorts
 * the groups.
 */
#include "notifications/NotificationGroup.h"

#include "bridge/NotificationFilter.h"

#include <QHash>

#include <algorithm>

QList<NotificationGroup> NotificationGroup::build(const QList<BridgeNotification> &notifications,
                                                  const NotificationFilter &filter)
{
    QList<NotificationGroup> groups;
    QHash<QString, qsizetype> indexOfPackage;
    for (const BridgeNotification &notification : notifications) {
        if (!filter.shouldShow(notification))
            continue;
        const auto found = indexOfPackage.constFind(notification.package);
        if (found != indexOfPackage.constEnd()) {
            groups[*found].items.append(notification);
            continue;
        }
        // The size before the append is the position the new group takes. The table holds
        // positions, which stay right when the list grows and moves its elements.
        indexOfPackage.insert(notification.package, groups.size());
        groups.append({notification.package, notification.displayAppName(), notification.icon.value_or(QString()),
                       {notification}});
    }
    // The first notification decides the place, not the group's newest one.
    std::stable_sort(groups.begin(), groups.end(), [](const NotificationGroup &a, const NotificationGroup &b) {
        // A group with post times 10 and 50, in that order, counts as 10 and goes after one that
        // begins with 20. No group is empty, as each is made with one item.
        return a.items.constFirst().postTime > b.items.constFirst().postTime;
    });
    return groups;
}
