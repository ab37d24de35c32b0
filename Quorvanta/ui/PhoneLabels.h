#pragma once

#include "adb/PhysicalDevice.h"

#include <QString>

// How the screens name and draw a phone.
namespace PhoneLabels {

// The name shown for a phone: brand and name, else its first transport's model or serial.
QString title(const PhysicalDevice &phone);
// The shape of its illustration, as the illustration names it.
QString formName(const PhysicalDevice &phone);

} // namespace PhoneLabels
