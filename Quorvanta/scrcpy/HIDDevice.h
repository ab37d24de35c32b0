#pragma once

#include <QByteArray>
#include <QString>

// A virtual HID device that the phone's server creates through UHID messages.
struct HIDDevice {
    quint16 id;
    quint16 vendorId;
    quint16 productId;
    QString name;
    QByteArray reportDescriptor;

    // Boot keyboard without report ids: modifier byte, reserved byte, six key usages.
    static const HIDDevice &keyboard();
    // Six 8-bit axes and sixteen buttons.
    static const HIDDevice &gamepad();

    QByteArray createMessage() const;
    QByteArray inputMessage(const QByteArray &report) const;
    QByteArray destroyMessage() const;
};
