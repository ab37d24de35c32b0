/*
 * Gives GoogleTest a text form for the compared adb values, so a failed EXPECT_EQ shows fields
 * rather than raw bytes. The test framework finds each PrintTo by argument-dependent lookup, so an
 * overload must stay in the namespace of its type, and a test file has to include this header
 * before comparing.
 */
#pragma once

#include "adb/ADBManager.h"
#include "adb/AdbDevice.h"
#include "adb/DeviceProfile.h"

#include <ostream>

// Readable failure messages for the values these tests compare.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// Present text is quoted and absence is not, so an empty string prints as "" and a missing value
// as none.
inline std::string optionalText(const std::optional<QString> &value)
{
    return value ? '"' + value->toStdString() + '"' : std::string("none");
}

inline void PrintTo(const ProcessResult &result, std::ostream *out)
{
    *out << "{exit=" << result.exitCode << " stdout=\"" << result.stdoutText.toStdString() << "\" stderr=\""
         << result.stderrText.toStdString() << "\"}";
}

// Names the state through AdbDevice::rawValue, so the failure shows adb's own word, such as
// offline.
inline void PrintTo(const AdbDevice &device, std::ostream *out)
{
    *out << "{" << device.serial.toStdString() << " " << AdbDevice::rawValue(device.state).toStdString()
         << " model=" << optionalText(device.model) << " product=" << optionalText(device.product)
         << " device=" << optionalText(device.device) << " transport=" << optionalText(device.transportId) << "}";
}

inline void PrintTo(const ADBManager::DirEntry &entry, std::ostream *out)
{
    *out << "{\"" << entry.name.toStdString() << "\" dir=" << entry.isDirectory << " size=" << entry.size
         << " modified=\"" << entry.modified.toStdString() << "\"}";
}

inline void PrintTo(const ADBManager::PhotoEntry &entry, std::ostream *out)
{
    *out << "{\"" << entry.path.toStdString() << "\" " << entry.date << "}";
}

// Here sdk is an optional number, so it can't go through optionalText and spells out none itself.
inline void PrintTo(const DeviceProfile &profile, std::ostream *out)
{
    *out << "{serial=\"" << profile.hardwareSerial.toStdString() << "\" manufacturer="
         << optionalText(profile.manufacturer) << " marketing=" << optionalText(profile.marketingName) << " model=\""
         << profile.model.toStdString() << "\" release=" << optionalText(profile.androidRelease)
         << " sdk=" << (profile.sdk ? std::to_string(*profile.sdk) : std::string("none")) << "}";
}
