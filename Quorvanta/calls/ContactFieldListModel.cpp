/*
 * Holds the rows of one contact section and keeps attached views in step with every change.
 * Structural changes stand between the begin and end calls that Qt requires, and edits in place
 * are followed by dataChanged for the one role touched. Separately, valuesChanged tells the
 * contact editor that the entered values may differ. Row numbers out of range are ignored.
 */
#include "calls/ContactFieldListModel.h"

ContactFieldListModel::ContactFieldListModel(QString defaultLabel, QObject *parent)
    : QAbstractListModel(parent), m_defaultLabel(std::move(defaultLabel))
{
}

int ContactFieldListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant ContactFieldListModel::data(const QModelIndex &index, int role) const
{
    // Also rejects an index of another model or past the end, which keeps the lookup below in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ContactField &field = m_fields[index.row()];
    if (role == ValueRole)
        return field.value;
    if (role == LabelRole)
        return field.label;
    return {};
}

QHash<int, QByteArray> ContactFieldListModel::roleNames() const
{
    return {{ValueRole, "value"}, {LabelRole, "label"}};
}

void ContactFieldListModel::setFields(QList<ContactField> fields)
{
    beginResetModel();
    m_fields = std::move(fields);
    endResetModel();
    emit countChanged();
    emit valuesChanged();
}

void ContactFieldListModel::add()
{
    const int row = int(m_fields.size());
    // First and last are the new row's own position: with two rows present, both are 2.
    beginInsertRows({}, row, row);
    m_fields.append(ContactField{QUuid::createUuid(), QString(), m_defaultLabel});
    endInsertRows();
    // The new value is empty, so valuesChanged is not needed.
    emit countChanged();
}

void ContactFieldListModel::remove(int row)
{
    if (row < 0 || row >= m_fields.size())
        return;
    beginRemoveRows({}, row, row);
    m_fields.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit valuesChanged();
}

void ContactFieldListModel::setValue(int row, const QString &value)
{
    // Writing back the value already held ends here, so no signal goes round between a view and
    // the model.
    if (row < 0 || row >= m_fields.size() || m_fields[row].value == value)
        return;
    m_fields[row].value = value;
    emit dataChanged(index(row), index(row), {ValueRole});
    emit valuesChanged();
}

void ContactFieldListModel::setLabel(int row, const QString &label)
{
    if (row < 0 || row >= m_fields.size() || m_fields[row].label == label)
        return;
    m_fields[row].label = label;
    emit dataChanged(index(row), index(row), {LabelRole});
}
