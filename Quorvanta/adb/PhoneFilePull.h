#pragma once

#include "adb/ADBManager.h"

#include <QString>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// Copies one phone file into a local folder without ever replacing or half-writing a file:
// adb writes into a private temporary file of that folder, which then moves onto the first
// free name among "name", "name (2)", ... A failed pull leaves nothing behind.
namespace PhoneFilePull {

// The names of those temporary files, for sweeping what a run that ended early left behind.
inline constexpr auto partialPattern = ".quorvanta-*.part";

QCoro::Task<tl::expected<QString, QString>> intoFolder(ADBManager &adb, QString serial, QString remote,
                                                       QString folder, QString name);

} // namespace PhoneFilePull
