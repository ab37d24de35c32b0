#pragma once

#include <QString>

// Grammars of the values this client places on the phone's shell command line. A value
// that matches cannot change what the command does, so it is sent as it is.
namespace PhoneValueGrammar {

// Java package name: dot-separated identifiers ("com.example.app").
bool isPackageName(const QString &value);
// Activity component: package, a slash, a class name ("com.example/.MainActivity").
bool isComponentName(const QString &value);
// "", "WxH", "WxH/dpi" or "/dpi".
bool isDisplaySize(const QString &value);
// "front", "back", "external", or empty for any camera.
bool isCameraFacing(const QString &value);
// "WxH" with positive numbers.
bool isCameraSize(const QString &value);
// "W:H", a decimal ratio, or "sensor".
bool isCameraAspect(const QString &value);
// 0, 90, 180, 270, optionally "flip" before and "@" in front.
bool isCaptureOrientation(const QString &value);
bool isAudioSource(const QString &value);

} // namespace PhoneValueGrammar
