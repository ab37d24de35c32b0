#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

// Starting one app on the server's new virtual display: note the scrcpy displays
// before the session starts, wait for the new one, launch the app's launcher
// activity on it. Nothing here fails to the caller; a failed adb command finds nothing.
namespace VirtualDisplayLauncher {

inline constexpr std::chrono::milliseconds pollInterval{350};

QCoro::Task<QSet<int>> virtualDisplayIDs(QString serial);
// The largest scrcpy display id not excluded, as soon as one exists; none after the time-out,
// or as soon as keepWaiting (when given) says the display is no longer wanted.
QCoro::Task<std::optional<int>> waitForNewDisplay(QString serial, QSet<int> excluding, double timeoutSeconds,
                                                  std::function<bool()> keepWaiting = {});
// "package/ActivityClass", or none. Package names outside the Java grammar are never sent.
QCoro::Task<std::optional<QString>> resolveLauncherActivity(QString serial, QString package);
// On the display when the activity resolves, else through "monkey" on the main display.
QCoro::Task<> launchApp(QString serial, QString package, int display);

// The ids of "dumpsys display" viewports that are virtual and belong to scrcpy.
QSet<int> parseVirtualDisplays(const QString &dumpsysOutput);
// The last line with a slash and no space, if it is a component name.
std::optional<QString> parseLauncherActivity(const QString &resolveOutput);

} // namespace VirtualDisplayLauncher
