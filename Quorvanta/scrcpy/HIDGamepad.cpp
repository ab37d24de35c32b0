/*
 * Packs a gamepad state into its fixed 8-byte input report.
 */
#include "scrcpy/HIDGamepad.h"

namespace HIDGamepad {

QByteArray report(const State &state)
{
    QByteArray bytes;
    bytes.reserve(8);
    for (quint8 axis : {state.lx, state.ly, state.rx, state.ry, state.lt, state.rt})
        bytes.append(char(axis));
    // The low byte goes first: button 9 alone (0x0100) is sent as 00 01.
    bytes.append(char(state.buttons & 0xFF));
    bytes.append(char(state.buttons >> 8));
    return bytes;
}

} // namespace HIDGamepad
