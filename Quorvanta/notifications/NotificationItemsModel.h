#pragma once

#include "notifications/KeyedListModel.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of one card, matched by notification key, so a row keeps its reply field and text while
// its app posts, dismisses or reorders around it. `items` takes the card's list as
// NotificationGroupsModel::itemValue gives each one.
class NotificationItemsModel : public KeyedListModel<QVariantMap>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)

public:
    enum Role { KeyRole = Qt::UserRole + 1, ItemRole };

    using KeyedListModel::KeyedListModel;

    QVariantList items() const;
    void setItems(const QVariantList &items);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsChanged();

protected:
    QString keyOf(const QVariantMap &item) const override;
};
