/*
 * Serves a list of variant maps to Qt views, turning each field name's position in the
 * constructor's list into a role number. Rows are replaced as a whole by setRows.
 */
#include "platform/RecordListModel.h"

RecordListModel::RecordListModel(QList<QByteArray> roleNames, QObject *parent)
    : QAbstractListModel(parent)
    , m_roleNames(std::move(roleNames))
{
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    // Standard roles such as Qt::DisplayRole lie below Qt::UserRole, so they give a negative
    // column and an empty value.
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roleNames.size())
        return {};
    return m_rows.at(index.row()).value(QString::fromLatin1(m_roleNames.at(column)));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int column = 0; column < m_roleNames.size(); ++column)
        names.insert(Qt::UserRole + column, m_roleNames.at(column));
    return names;
}

void RecordListModel::setRows(QList<QVariantMap> rows)
{
    // Compared before the move, since afterwards the old size is gone.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

QVariantMap RecordListModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariantMap();
}
