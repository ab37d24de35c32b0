#pragma once

#include <QString>

#include <optional>

// Whether the carried adb can pair: "adb pair" came with platform-tools 30.
namespace AdbPairingSupport {

constexpr int firstPairingVersion = 30;

// The platform-tools major version from "adb version" output ("Version 29.0.6-debian" gives 29).
std::optional<int> toolMajorVersion(const QString &versionOutput);

// The notice shown instead of pairing when the tool is older.
QString unsupportedNotice(int majorVersion);

} // namespace AdbPairingSupport
