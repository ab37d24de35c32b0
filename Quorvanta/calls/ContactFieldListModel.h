#pragma once

#include "bridge/ContactField.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The phone numbers or the e-mail addresses of the contact being edited, in the user's order.
class ContactFieldListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the contact editor")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole };

    ContactFieldListModel(QString defaultLabel, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setFields(QList<ContactField> fields);
    const QList<ContactField> &fields() const { return m_fields; }

    // A new empty row with the section's default label.
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void setValue(int row, const QString &value);
    Q_INVOKABLE void setLabel(int row, const QString &label);

signals:
    void countChanged();
    void valuesChanged();

private:
    QString m_defaultLabel;
    QList<ContactField> m_fields;
};
