#pragma once

#include "adb/PhysicalDevice.h"
#include "bridge/BridgeManager.h"
#include "home/DeviceScreenStore.h"
#include "home/OtherDevicesModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DeviceManager;

// What the devices page shows, worked out from the device manager on every change: its face
// (welcome, polling failure or the phone sections), the connected phone (the first with a ready
// transport) and the other phones. While the page is active, a change of the connected phone's
// id starts the screen preview and the bridge connection for its serial, or stops the preview
// when no phone is connected; the phone's other changes leave them alone. The page is active
// while a window shows it.
class DevicesPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(DeviceScreenStore *screenStore READ screenStore WRITE setScreenStore NOTIFY screenStoreChanged)
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // The launch argument --welcome; read from the process's arguments unless set.
    Q_PROPERTY(bool forceWelcome READ forceWelcome WRITE setForceWelcome NOTIFY forceWelcomeChanged)
    // Becoming active runs the phone task for the current phone; becoming inactive stops the preview.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(Face face READ face NOTIFY changed)
    Q_PROPERTY(bool searching READ isSearching NOTIFY changed)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)
    Q_PROPERTY(bool hasConnectedPhone READ hasConnectedPhone NOTIFY changed)
    Q_PROPERTY(QString connectedId READ connectedId NOTIFY changed)
    Q_PROPERTY(QString connectedSerial READ connectedSerial NOTIFY changed)
    Q_PROPERTY(QString connectedTitle READ connectedTitle NOTIFY changed)
    Q_PROPERTY(QString connectedForm READ connectedForm NOTIFY changed)
    Q_PROPERTY(QString connectionText READ connectionText NOTIFY changed)
    Q_PROPERTY(QString connectionSymbol READ connectionSymbol NOTIFY changed)
    // An OtherDevicesModel.
    Q_PROPERTY(QObject *otherDevices READ otherDeviceList CONSTANT)
    Q_PROPERTY(int otherDeviceCount READ otherDeviceCount NOTIFY changed)

public:
    enum class Face { Welcome, Failure, Sections };
    Q_ENUM(Face)

    explicit DevicesPage(QObject *parent = nullptr);
    ~DevicesPage() override;

    QObject *deviceManager() const;
    void setDeviceManager(QObject *deviceManager);
    DeviceScreenStore *screenStore() const { return m_screenStore.data(); }
    void setScreenStore(DeviceScreenStore *store);
    BridgeManager *bridge() const { return m_bridge.data(); }
    void setBridge(BridgeManager *bridge);
    bool forceWelcome() const { return m_forceWelcome; }
    void setForceWelcome(bool force);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    Face face() const;
    bool isSearching() const;
    QString failureMessage() const;
    const std::optional<PhysicalDevice> &connectedPhone() const { return m_connected; }
    bool hasConnectedPhone() const { return m_connected.has_value(); }
    QString connectedId() const;
    QString connectedSerial() const;
    QString connectedTitle() const;
    QString connectedForm() const;
    QString connectionText() const;
    QString connectionSymbol() const;
    OtherDevicesModel *otherDevices() { return &m_otherDevices; }
    int otherDeviceCount() const { return m_otherDevices.rowCount(); }

    // The error face's retry: one poll of the device manager.
    Q_INVOKABLE void retry();
    // The battery chip for the bridge's level (undefined while unknown): symbol, text, dimmed.
    Q_INVOKABLE QVariantMap batteryChip(const QVariant &level) const;

signals:
    void deviceManagerChanged();
    void screenStoreChanged();
    void bridgeChanged();
    void forceWelcomeChanged();
    void activeChanged();
    void changed();

private:
    QObject *otherDeviceList() { return &m_otherDevices; }
    void evaluate();
    void runPhoneTask();
    void stopPreview();

    QPointer<DeviceManager> m_deviceManager;
    QPointer<DeviceScreenStore> m_screenStore;
    QPointer<BridgeManager> m_bridge;
    bool m_forceWelcome = false;
    bool m_active = false;
    std::optional<PhysicalDevice> m_connected;
    QString m_taskKey;
    OtherDevicesModel m_otherDevices;
};
