#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

#include <algorithm>

// A list model that takes each new list as row removals, moves, insertions and changes matched by
// key, so the views' transitions play and rows that stay keep their state (an open reply field,
// its text).
template <typename Row>
class KeyedListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Row> &rows() const { return m_rows; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

protected:
    virtual QString keyOf(const Row &row) const = 0;

    void applyRows(const QList<Row> &rows)
    {
        removeGone(rows);
        for (qsizetype row = 0; row < rows.size(); ++row)
            placeAt(row, rows.at(row));
    }

private:
    void removeGone(const QList<Row> &rows)
    {
        QSet<QString> kept;
        for (const Row &row : rows)
            kept.insert(keyOf(row));
        for (qsizetype index = m_rows.size() - 1; index >= 0; --index) {
            if (kept.contains(keyOf(m_rows.at(index))))
                continue;
            beginRemoveRows({}, int(index), int(index));
            m_rows.removeAt(index);
            endRemoveRows();
        }
    }

    // Rows before `index` already match; the row comes from later in the list or is new.
    void placeAt(qsizetype index, const Row &row)
    {
        const QString key = keyOf(row);
        const auto found = std::find_if(m_rows.begin() + index, m_rows.end(),
                                        [&](const Row &old) { return keyOf(old) == key; });
        if (found == m_rows.end()) {
            beginInsertRows({}, int(index), int(index));
            m_rows.insert(index, row);
            endInsertRows();
            return;
        }
        const qsizetype from = found - m_rows.begin();
        if (from != index) {
            beginMoveRows({}, int(from), int(from), {}, int(index));
            m_rows.move(from, index);
            endMoveRows();
        }
        if (m_rows.at(index) != row) {
            m_rows[index] = row;
            emit this->dataChanged(this->index(int(index)), this->index(int(index)));
        }
    }

    QList<Row> m_rows;
};
