#pragma once

#include <QString>

// Launch at login through an XDG autostart entry.
namespace LoginItem {
// $XDG_CONFIG_HOME/autostart/dev.bremmarod.quorvanta.desktop
QString autostartFilePath();
// The entry exists and is not switched off (Hidden or the GNOME enabled key).
bool isEnabled();
} // namespace LoginItem

// Makes the login item enabled or not; true when it now is as wanted.
bool setLoginItem(bool enabled);
