#pragma once

#include "adb/DeviceManager.h"
#include "adb/PhysicalDevice.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The one-line summary of the phone connection shown by the status chip: text, symbol and colour
// token, derived from the device manager's polling phase and its ready phones, and updated with
// every change of its phase, transports or profiles.
class ConnectionStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString colorToken READ colorToken NOTIFY changed)

public:
    using Phase = DeviceManager::Phase;

    struct Description {
        QString text;
        QString symbol;
        QString colorToken;
        bool operator==(const Description &) const = default;
    };

    // The summary for a phase and the names of the ready phones, in order.
    static Description describe(Phase phase, const QStringList &readyPhoneNames);
    // The names of the phones with a ready transport, in the manager's order.
    static QStringList readyPhoneNames(const QList<PhysicalDevice> &phones);

    explicit ConnectionStatus(QObject *parent = nullptr);

    QObject *deviceManager() const { return m_deviceManager.data(); }
    void setDeviceManager(QObject *deviceManager);
    QString text() const { return m_description.text; }
    QString symbol() const { return m_description.symbol; }
    QString colorToken() const { return m_description.colorToken; }

signals:
    void deviceManagerChanged();
    void changed();

private:
    void refresh();

    QPointer<DeviceManager> m_deviceManager;
    Description m_description;
};
