/*
 * Narrows the phone's contacts to those whose name or number contains the search text, ignoring
 * case. setQuery() keeps the text as typed beside a normalised needle and has the base class ask
 * filterAcceptsRow() again for the rows. The count is that of the rows left, so it is announced
 * after source changes as well as after a new query.
 */
#include "calls/ContactsFilterModel.h"

#include "ui/TextHelpers.h"

namespace {

int roleOf(const QAbstractItemModel *model, const QByteArray &name)
{
    // Finding roles by name keeps the filter independent of the source's role numbers; -1 means
    // that no role has this name.
    return model->roleNames().key(name, -1);
}

} // namespace

ContactsFilterModel::ContactsFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ContactsFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ContactsFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ContactsFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ContactsFilterModel::countChanged);
}

void ContactsFilterModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    // " Kim " becomes "kim", while m_query keeps the blanks, so the search field is not rewritten
    // during typing.
    m_needle = TextHelpers::trimmedOfSpacesAndTabs(query).toLower();
    invalidateRowsFilter();
    emit queryChanged();
    emit countChanged();
}

QVariantMap ContactsFilterModel::get(int row) const
{
    QVariantMap values;
    const QModelIndex at = index(row, 0);
    // A row out of range gives an empty map.
    if (!at.isValid())
        return values;
    const auto roles = roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        values.insert(QString::fromUtf8(it.value()), at.data(it.key()));
    return values;
}

bool ContactsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Blanks alone also give an empty needle and show all contacts.
    if (m_needle.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex at = source->index(sourceRow, 0, sourceParent);
    const QString name = at.data(roleOf(source, "name")).toString();
    const QString number = at.data(roleOf(source, "number")).toString();
    // Numbers are matched as stored, punctuation included.
    return name.toLower().contains(m_needle) || number.toLower().contains(m_needle);
}
