#pragma once

#include <QString>

// The computer's hardware model: as the firmware names it (DMI product name), else as the device
// tree names the board, else the processor and its architecture, as in virtual machines that
// tell neither.
namespace MachineModel {

struct Sources
{
    QString dmiFolder = QStringLiteral("/sys/class/dmi/id");
    QString deviceTreeModel = QStringLiteral("/proc/device-tree/model");
    QString cpuInfo = QStringLiteral("/proc/cpuinfo");
};

// Empty when the system tells none of them.
QString name(const Sources &sources = {});

} // namespace MachineModel
