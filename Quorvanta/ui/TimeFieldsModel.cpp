/*
 * Serves the time fields, taken once from DateLabels at construction, as rows of a flat list. The
 * rows stay the same for the model's life, so it sends no change signals; another field order
 * needs a new model.
 */
#include "ui/TimeFieldsModel.h"

TimeFieldsModel::TimeFieldsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_fields(DateLabels().timeFields())
{
}

int TimeFieldsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant TimeFieldsModel::data(const QModelIndex &index, int role) const
{
    // Keeps at() below within the list, as it asserts on a row out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DateLabels::TimeField &field = m_fields.at(index.row());
    switch (role) {
    case KindRole:
        return field.kind;
    case PatternRole:
        return field.pattern;
    case TextBeforeRole:
        return field.textBefore;
    case TextAfterRole:
        return field.textAfter;
    default:
        return {};
    }
}

QHash<int, QByteArray> TimeFieldsModel::roleNames() const
{
    return {{KindRole, "kind"}, {PatternRole, "pattern"}, {TextBeforeRole, "textBefore"}, {TextAfterRole, "textAfter"}};
}
