#include "notifications/NotificationGroupsModel.h"

#include <QSet>

#include <algorithm>

void NotificationGroupsModel::setGroups(QList<NotificationGroup> groups)
{
    const int before = count();
    removeGone(groups);
    for (qsizetype row = 0; row < groups.size(); ++row)
        placeAt(row, groups.at(row));
    if (count() != before)
        emit countChanged();
}

void NotificationGroupsModel::removeGone(const QList<NotificationGroup> &groups)
{
    QSet<QString> kept;
    for (const NotificationGroup &group : groups)
        kept.insert(group.package);
    for (qsizetype row = m_groups.size() - 1; row >= 0; --row) {
        if (kept.contains(m_groups.at(row).package))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_groups.removeAt(row);
        endRemoveRows();
    }
}

// Rows before `row` already match; the group comes from later in the list or is new.
void NotificationGroupsModel::placeAt(qsizetype row, const NotificationGroup &group)
{
    const auto samePackage = [&](const NotificationGroup &old) { return old.package == group.package; };
    const auto found = std::find_if(m_groups.begin() + row, m_groups.end(), samePackage);
    if (found == m_groups.end()) {
        beginInsertRows({}, int(row), int(row));
        m_groups.insert(row, group);
        endInsertRows();
        return;
    }
    const qsizetype from = found - m_groups.begin();
    if (from != row) {
        beginMoveRows({}, int(from), int(from), {}, int(row));
        m_groups.move(from, row);
        endMoveRows();
    }
    if (m_groups.at(row) != group) {
        m_groups[row] = group;
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

int NotificationGroupsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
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
    const NotificationGroup &group = m_groups.at(index.row());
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
        return std::any_of(group.items.cbegin(), group.items.cend(),
                           [](const BridgeNotification &notification) { return notification.clearable; });
    case FirstPostTimeRole:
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
