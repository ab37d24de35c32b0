#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DeviceManager;

// The phone the gallery shows: the first phone with a ready transport, addressed through its
// preferred transport. Follows the device manager.
class GalleryPhone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(bool present READ isPresent NOTIFY phoneChanged)
    Q_PROPERTY(QString phoneId READ phoneId NOTIFY phoneChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY phoneChanged)

public:
    using QObject::QObject;

    QObject *deviceManager() const;
    void setDeviceManager(QObject *manager);
    bool isPresent() const { return !m_phoneId.isEmpty(); }
    QString phoneId() const { return m_phoneId; }
    QString serial() const { return m_serial; }

signals:
    void deviceManagerChanged();
    void phoneChanged();

private:
    void refresh();

    QPointer<DeviceManager> m_manager;
    QString m_phoneId;
    QString m_serial;
};
