#pragma once

#include <QString>

#include <optional>

// The mounting angle of a phone camera's sensor, read from "dumpsys media.camera".
namespace CameraOrientation {

// The capture orientation in degrees (90, 180 or 270) of the first camera whose facing
// matches ("front" when `facing` starts with it, else "back"); none when it is upright or
// cannot be read.
std::optional<QString> fromDumpsys(const QString &dumpsys, const QString &facing);

} // namespace CameraOrientation
