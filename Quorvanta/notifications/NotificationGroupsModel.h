#pragma once

#include "notifications/KeyedListModel.h"
#include "notifications/NotificationGroup.h"

#include <QtQml/qqmlregistration.h>

// The notification cards of the page, one row per app, matched by package.
class NotificationGroupsModel : public KeyedListModel<NotificationGroup>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { PackageRole = Qt::UserRole + 1, AppNameRole, IconRole, ItemsRole, ClearableRole, FirstPostTimeRole };

    using KeyedListModel::KeyedListModel;

    void setGroups(QList<NotificationGroup> groups);
    const QList<NotificationGroup> &groups() const { return rows(); }
    int count() const { return int(rows().size()); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One notification as the rows read it.
    static QVariantMap itemValue(const BridgeNotification &notification);

signals:
    void countChanged();

protected:
    QString keyOf(const NotificationGroup &group) const override { return group.package; }
};
