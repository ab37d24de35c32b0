#pragma once

#include <QLoggingCategory>

// The shared loggers, one category each under the application id.
namespace Log {
const QLoggingCategory &app();
const QLoggingCategory &adb();
const QLoggingCategory &device();
const QLoggingCategory &bridge();
const QLoggingCategory &scrcpy();
const QLoggingCategory &vmic();
const QLoggingCategory &vcam();
const QLoggingCategory &aecTap();
} // namespace Log
