#pragma once

#include "adb/PhysicalDevice.h"

#include <QString>

// How the screens name and draw a phone.
namespace PhoneLabels {

// The shape of its illustration, as the illustration names it.
QString formName(const PhysicalDevice &phone);

} // namespace PhoneLabels
