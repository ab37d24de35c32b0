#pragma once

#include "notifications/NotificationGroup.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The notification cards of the page. A new list of groups is applied as row removals, moves
// and insertions, so the list's transitions play and unchanged cards keep their state.
class NotificationGroupsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { PackageRole = Qt::UserRole + 1, AppNameRole, IconRole, ItemsRole, ClearableRole, FirstPostTimeRole };

    using QAbstractListModel::QAbstractListModel;

    void setGroups(QList<NotificationGroup> groups);
    const QList<NotificationGroup> &groups() const { return m_groups; }
    int count() const { return int(m_groups.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One notification as the rows read it.
    static QVariantMap itemValue(const BridgeNotification &notification);

signals:
    void countChanged();

private:
    void removeGone(const QList<NotificationGroup> &groups);
    void placeAt(qsizetype row, const NotificationGroup &group);

    QList<NotificationGroup> m_groups;
};
