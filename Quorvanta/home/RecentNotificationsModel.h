#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

// The first rows of the bridge's notification list (newest first): what the home page's
// "최근 알림" card shows.
class RecentNotificationsModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr int limit = 3;

    explicit RecentNotificationsModel(QObject *parent = nullptr);

    void setNotifications(QAbstractItemModel *notifications);
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
