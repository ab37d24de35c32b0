#pragma once

#include <QtGlobal>

#include <optional>

// Keys by where they sit on the keyboard, not by what they type: the native scan code of a key
// event (the evdev code + 8 on X11 and Wayland) becomes the Mac virtual key code of the key at
// that place, which the phone's HID key table is written against. So every layout types on the
// phone what its keys show, as the phone's own layout decides.
namespace KeyPositions {

std::optional<quint16> macKeyCode(quint32 nativeScanCode);

// Ctrl or Meta with H, Q, W, comma, M or grave stay with the desktop (hide, quit, close,
// settings, minimise, window cycling) and never reach the phone.
bool staysWithDesktop(quint16 macKeyCode);

} // namespace KeyPositions
