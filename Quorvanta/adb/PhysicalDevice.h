#pragma once

#include "adb/AdbDevice.h"
#include "adb/DeviceNames.h"
#include "adb/DeviceProfile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Whether an adb serial names a Wi-Fi transport (an mDNS name, or a dotted host with a port).
bool isWirelessSerial(const QString &serial);

// One phone: its transports grouped by the hardware serial of their profiles.
struct PhysicalDevice
{
    enum class ConnectionKind { Usb, Wifi, Mixed };

    QString id;
    std::optional<DeviceProfile> profile;
    QList<AdbDevice> transports;  // never empty

    // Groups transports (in their order) by hardware serial, or by adb serial when unprofiled.
    static QList<PhysicalDevice> group(const QList<AdbDevice> &devices, const QHash<QString, DeviceProfile> &profiles);
    static QString displayName(const QString &brand, const QString &name);

    // A ready Wi-Fi transport first, then any ready one, then the first.
    AdbDevice primaryTransport() const;
    ConnectionKind connectionKind() const;
    AdbDevice::ConnectionState state() const;
    bool isReady() const;
    BrandAndName brandAndName() const;
    // The name the app shows: brand and name, else the first transport's model (readable), else
    // its serial, else the hardware serial.
    QString shownName() const;

    bool operator==(const PhysicalDevice &) const = default;
};
