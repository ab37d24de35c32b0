#pragma once

#include <QString>

// The computer's hardware model as the firmware names it (DMI product name).
namespace MachineModel {
// Empty when the system does not tell.
QString name(const QString &dmiFolder = QStringLiteral("/sys/class/dmi/id"));
} // namespace MachineModel
