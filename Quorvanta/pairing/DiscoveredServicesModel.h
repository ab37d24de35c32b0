/*
 * Declares the list model that brings found services into QML by name, endpoint and id. The list
 * is replaced as a whole through setServices().
 */
#pragma once

#include "pairing/MdnsService.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The phones offering wireless adb connections that the pairing screen lists.
class DiscoveredServicesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the pairing screen's controller")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // Starting above Qt::UserRole keeps clear of Qt's built-in roles.
    enum Role { NameRole = Qt::UserRole + 1, EndpointRole, ServiceIdRole };

    using QAbstractListModel::QAbstractListModel;

    // The default parent lets this also serve as the getter of the count property.
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<MdnsService> services() const { return m_services; }
    void setServices(const QList<MdnsService> &services);

signals:
    void countChanged();

private:
    QList<MdnsService> m_services;
};
