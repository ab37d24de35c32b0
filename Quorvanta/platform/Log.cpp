/*
 * Defines the logging categories and hands each out through a plain function. Their names start
 * with LogRing::subsystem and a dot, which LogRing::append requires before it keeps a line; the
 * rest becomes the short name, such as "aec.tap".
 */
#include "platform/Log.h"

namespace Log {
// A category named outside this prefix would still reach the log file, but not the ring.
Q_LOGGING_CATEGORY(appCategory, "dev.bremmarod.quorvanta.app")
Q_LOGGING_CATEGORY(adbCategory, "dev.bremmarod.quorvanta.adb")
Q_LOGGING_CATEGORY(deviceCategory, "dev.bremmarod.quorvanta.device")
Q_LOGGING_CATEGORY(bridgeCategory, "dev.bremmarod.quorvanta.bridge")
Q_LOGGING_CATEGORY(scrcpyCategory, "dev.bremmarod.quorvanta.scrcpy")
Q_LOGGING_CATEGORY(vmicCategory, "dev.bremmarod.quorvanta.vmic")
Q_LOGGING_CATEGORY(vcamCategory, "dev.bremmarod.quorvanta.vcam")
Q_LOGGING_CATEGORY(aecTapCategory, "dev.bremmarod.quorvanta.aec.tap")

const QLoggingCategory &app() { return appCategory(); }
const QLoggingCategory &adb() { return adbCategory(); }
const QLoggingCategory &device() { return deviceCategory(); }
const QLoggingCategory &bridge() { return bridgeCategory(); }
const QLoggingCategory &scrcpy() { return scrcpyCategory(); }
const QLoggingCategory &vmic() { return vmicCategory(); }
const QLoggingCategory &vcam() { return vcamCategory(); }
const QLoggingCategory &aecTap() { return aecTapCategory(); }
} // namespace Log
