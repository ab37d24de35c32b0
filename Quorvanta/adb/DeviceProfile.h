#pragma once

#include <QHash>
#include <QString>

#include <optional>

using PropertyMap = QHash<QString, QString>;

// What a phone reports about itself through getprop.
struct DeviceProfile
{
    QString hardwareSerial;
    std::optional<QString> manufacturer;
    std::optional<QString> marketingName;
    QString model;
    std::optional<QString> androidRelease;
    std::optional<qint64> sdk;
    std::optional<qint64> batteryLevel;

    // Builds the profile of the transport with this adb serial from its properties.
    static DeviceProfile fromProperties(const PropertyMap &properties, const QString &adbSerial);

    bool operator==(const DeviceProfile &) const = default;
};

// getprop's "[key]: [value]" lines to a map; unreadable lines are skipped.
PropertyMap parseGetprop(const QString &text);
