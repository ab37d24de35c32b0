/*
 * Lets source rows 0 to 2 through and announces the count when its own rows change. The filter
 * looks at a row's position, not its content, so setNotifications also has it run again when
 * source rows shift.
 */
#include "home/RecentNotificationsModel.h"

RecentNotificationsModel::RecentNotificationsModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &RecentNotificationsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RecentNotificationsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecentNotificationsModel::countChanged);
}

void RecentNotificationsModel::setNotifications(QAbstractItemModel *notifications)
{
    if (notifications == sourceModel())
        return;
    // Without this the old list's later changes would still refilter this model.
    if (sourceModel())
        sourceModel()->disconnect(this);
    setSourceModel(notifications);
    if (notifications) {
        // A row's place decides whether it shows: rows shifted by an insertion or removal above
        // them are judged again.
        const auto refilter = [this] { invalidateFilter(); };
        // Connected after setSourceModel so that the proxy's own handlers take in the change
        // first. When a row arrives at 0, the old row 2 becomes 3 and must go.
        connect(notifications, &QAbstractItemModel::rowsInserted, this, refilter);
        connect(notifications, &QAbstractItemModel::rowsRemoved, this, refilter);
        connect(notifications, &QAbstractItemModel::rowsMoved, this, refilter);
    }
    emit countChanged();
}

bool RecentNotificationsModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return sourceRow < limit;
}
