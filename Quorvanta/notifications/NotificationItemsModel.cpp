/*
 * Turns a card's QVariant list into rows keyed by notification and back again, and serves them to
 * QML by role.
 */
#include "notifications/NotificationItemsModel.h"

QVariantList NotificationItemsModel::items() const
{
    QVariantList list;
    list.reserve(rows().size());
    for (const QVariantMap &item : rows())
        list.append(item);
    return list;
}

void NotificationItemsModel::setItems(const QVariantList &items)
{
    QList<QVariantMap> maps;
    maps.reserve(items.size());
    for (const QVariant &item : items)
        maps.append(item.toMap());
    // An equal list stops here, so itemsChanged() is emitted only when the content or the order
    // differs.
    if (maps == rows())
        return;
    applyRows(maps);
    emit itemsChanged();
}

QString NotificationItemsModel::keyOf(const QVariantMap &item) const
{
    // An item without a "key" entry gives an empty string, so two such items would share one key.
    return item.value(QStringLiteral("key")).toString();
}

QVariant NotificationItemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariantMap &item = rows().at(index.row());
    switch (role) {
    case KeyRole:
        return keyOf(item);
    case ItemRole:
        return item;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationItemsModel::roleNames() const
{
    return {{KeyRole, "key"}, {ItemRole, "item"}};
}
