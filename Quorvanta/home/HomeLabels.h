#pragma once

#include "adb/AdbDevice.h"
#include "adb/PhysicalDevice.h"

#include <QString>

#include <optional>

// What the home page writes about a phone besides its title and drawing (ui/PhoneLabels):
// its kind of link, its state badge and its battery chip.
namespace HomeLabels {

struct Label
{
    QString text;
    QString symbol;

    bool operator==(const Label &) const = default;
};

struct Badge
{
    QString text;
    QString symbol;
    QString tone;  // "success", "warning" or "secondary": the Theme colour it takes

    bool operator==(const Badge &) const = default;
};

struct BatteryChip
{
    QString symbol;
    QString text;
    bool dimmed = false;

    bool operator==(const BatteryChip &) const = default;
};

Label connection(PhysicalDevice::ConnectionKind kind);
Badge badge(AdbDevice::ConnectionState state);
BatteryChip battery(std::optional<qint64> level);

} // namespace HomeLabels
