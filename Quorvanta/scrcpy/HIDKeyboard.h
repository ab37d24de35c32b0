#pragma once

#include <QByteArray>
#include <QList>
#include <Qt>
#include <optional>

// Keyboard input reports for the virtual boot keyboard.
namespace HIDKeyboard {

inline constexpr qsizetype maxHeldKeys = 6;

// Control or Command (Meta) -> 0x01, Shift -> 0x02, Option (Alt) -> 0x04.
quint8 hidModifierByte(Qt::KeyboardModifiers modifiers);
// The HID keyboard usage of a Mac virtual key code; none for keys outside the table.
std::optional<quint8> hidKeyUsage(quint16 macKeyCode);
// 8 bytes: modifier byte, zero, up to six usages in press order, zero-filled.
QByteArray report(quint8 modifiers, const QList<quint8> &heldUsages);

} // namespace HIDKeyboard
