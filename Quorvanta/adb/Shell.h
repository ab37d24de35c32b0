#pragma once

#include "adb/ProcessResult.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

#include <optional>

// Runs tools of this computer (not adb) and switches network services through them.
namespace Shell {

// exitCode, stdoutText, stderrText of one local child.
using Out = ProcessResult;

// Runs the executable with the unchanged environment; fails with the launch error, or when
// the tool was still running after 30 s (it is killed then).
QCoro::Task<tl::expected<Out, QString>> run(QString path, QStringList arguments);

// The network service (NetworkManager connection) active on the interface, or nothing.
QCoro::Task<std::optional<QString>> listHardwarePorts(QString interfaceName);

// Switches the network service on or off; true when the system made the change.
QCoro::Task<bool> setNetworkServiceEnabled(QString name, bool enabled);

} // namespace Shell
