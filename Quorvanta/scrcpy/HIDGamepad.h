#pragma once

#include <QByteArray>

// Input reports of the virtual gamepad.
namespace HIDGamepad {

struct State {
    quint8 lx = 0x7F;
    quint8 ly = 0x7F;
    quint8 rx = 0x7F;
    quint8 ry = 0x7F;
    quint8 lt = 0;
    quint8 rt = 0;
    // Bit n is HID button n + 1.
    quint16 buttons = 0;
};

// 8 bytes: X, Y, Z, Rz, Rx, Ry axes, then buttons 1-8 and 9-16.
QByteArray report(const State &state);

} // namespace HIDGamepad
