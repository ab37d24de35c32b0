#pragma once

#include <QString>

// The body shape the device illustration draws for a phone.
namespace DeviceForm {

enum class Form { Ultra, Plus, Base, Fold, Flip, Tablet, Pixel, Generic };

// Plain substring tests on the lower-cased "name model", first match wins.
Form detect(const QString &name, const QString &model);

} // namespace DeviceForm
