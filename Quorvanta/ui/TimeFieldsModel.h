#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "ui/DateLabels.h"

// The fields of a time (hour, minute, AM/PM) in the order the app language's clock writes them,
// one row each, read when made.
class TimeFieldsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { KindRole = Qt::UserRole + 1, PatternRole, TextBeforeRole, TextAfterRole };

    explicit TimeFieldsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<DateLabels::TimeField> m_fields;
};
