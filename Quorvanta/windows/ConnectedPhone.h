#pragma once

#include "adb/PhysicalDevice.h"

#include <QList>
#include <optional>

// The phone that mirroring, the pop-out window and app windows talk to.
namespace ConnectedPhone {

// The first phone, in the list's order, with a ready transport.
std::optional<PhysicalDevice> first(const QList<PhysicalDevice> &phones);
// The name shown for a phone: brand and name, else its first transport's model or serial.
QString title(const PhysicalDevice &phone);
// The shape of its illustration, as the illustration names it.
QString formName(const PhysicalDevice &phone);

} // namespace ConnectedPhone
