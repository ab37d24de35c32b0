#pragma once

// Synthetic keyboard input into whichever application has the keyboard focus. Available on an
// X11 session whose server has the XTest extension; elsewhere (a Wayland session, no display)
// the permission reads as not granted and nothing is typed.
namespace InputInjection {

// Asks nothing of the user.
bool isGranted();
// Types Ctrl+V; false when the permission is not granted or the keys do not exist.
bool typePasteShortcut();

} // namespace InputInjection
