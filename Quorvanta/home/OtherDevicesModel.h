#pragma once

#include "adb/PhysicalDevice.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The phones listed under "다른 기기", in the device manager's order: one row per phone with
// what its row shows.
class OtherDevicesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        FormRole,
        ConnectionTextRole,
        ConnectionSymbolRole,
        BadgeTextRole,
        BadgeSymbolRole,
        BadgeToneRole
    };

    explicit OtherDevicesModel(QObject *parent = nullptr);

    const QList<PhysicalDevice> &devices() const { return m_devices; }
    void setDevices(QList<PhysicalDevice> devices);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<PhysicalDevice> m_devices;
};
