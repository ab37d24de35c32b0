/*
 * Offers notification groups as list rows. setGroups passes a new list to the inherited applyRows,
 * which edits the current rows step by step, and data() reads them back by role. The notifications
 * in a group are not rows of their own: they go out together as one list of maps, so a change in
 * one of them is a change of its group's row.
 */
#include "notifications/NotificationGroupsModel.h"

#include <algorithm>

void NotificationGroupsModel::setGroups(QList<NotificationGroup> groups)
{
    // Taken before applyRows changes the rows; when one group goes and another comes, the count is
    // equal and countChanged is not emitted.
    const int before = count();
    applyRows(groups);
    if (count() != before)
        emit countChanged();
}

QVariantMap NotificationGroupsModel::itemValue(const BridgeNotification &notification)
{
    return {{QStringLiteral("key"), notification.key},
            {QStringLiteral("package"), notification.package},
            {QStringLiteral("appName"), notification.displayAppName()},
            {QStringLiteral("title"), notification.title},
            {QStringLiteral("text"), notification.text},
            {QStringLiteral("postTime"), notification.postTime},
            {QStringLiteral("clearable"), notification.clearable},
            {QStringLiteral("canReply"), notification.canReply},
            {QStringLiteral("canActivate"), notification.canActivate}};
}

QVariant NotificationGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const NotificationGroup &group = rows().at(index.row());
    switch (role) {
    case PackageRole:
        return group.package;
    case AppNameRole:
        return group.appName;
    case IconRole:
        return group.icon;
    case ItemsRole: {
        QVariantList items;
        items.reserve(group.items.size());
        for (const BridgeNotification &notification : group.items)
            items.append(itemValue(notification));
        return items;
    }
    case ClearableRole:
        // One clearable notification is enough to make the whole group clearable.
        return std::any_of(group.items.cbegin(), group.items.cend(),
                           [](const BridgeNotification &notification) { return notification.clearable; });
    case FirstPostTimeRole:
        // Needs a group with at least one item, which NotificationGroup::build ensures;
        // constFirst() must not be called on an empty list.
        return group.items.constFirst().postTime;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationGroupsModel::roleNames() const
{
    return {{PackageRole, "packageName"}, {AppNameRole, "appName"},   {IconRole, "iconBase64"},
            {ItemsRole, "items"},     {ClearableRole, "clearable"}, {FirstPostTimeRole, "firstPostTime"}};
}
