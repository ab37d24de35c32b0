#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// One adb transport (a USB cable or a Wi-Fi connection to a phone) as "devices -l" lists it.
struct AdbDevice
{
    enum class ConnectionState { Device, Offline, Unauthorized, Bootloader, Recovery, Sideload, Host, Authorizing, Unknown };

    // Exact, case-sensitive match of adb's state words.
    static std::optional<ConnectionState> stateFromRawValue(QStringView word);
    static QString rawValue(ConnectionState state);

    QString serial;
    ConnectionState state = ConnectionState::Unknown;
    std::optional<QString> model;
    std::optional<QString> product;
    std::optional<QString> device;
    std::optional<QString> transportId;

    bool operator==(const AdbDevice &) const = default;
};

size_t qHash(const AdbDevice &device, size_t seed = 0);
