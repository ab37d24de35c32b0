#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The adb command lines of the bridge's phone actions, each addressed to one phone with "-s".
// adb joins the words after "shell" into one line for the phone's shell, so a package name
// that came from the phone must pass Android's grammar before it becomes a word:
// the builders that take one answer none for a name that does not.
namespace PhoneCommands {

inline constexpr auto companionPackage = "dev.bremmarod.quorvanta";

// Android's package-name grammar: two or more dot-separated parts, each a letter followed by
// letters, digits or underscores ("com.kakao.talk").
bool isPackageName(const QString &name);

QStringList openCompanionApp(const QString &serial);
QStringList openHotspotSettings(const QString &serial);
QStringList startScreenRecord(const QString &serial, const QString &phonePath, int timeLimitSeconds);
QStringList interruptScreenRecord(const QString &serial);
QStringList removePhoneFile(const QString &serial, const QString &phonePath);
std::optional<QStringList> launchApp(const QString &serial, const QString &package);
std::optional<QStringList> uninstallApp(const QString &serial, const QString &package);

} // namespace PhoneCommands
