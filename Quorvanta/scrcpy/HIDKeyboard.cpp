/*
 * Translates Qt modifiers and Mac key codes into HID values and packs them into boot keyboard
 * reports. Nothing is remembered between calls: the caller keeps the list of held usages and
 * passes all of it for every report.
 */
#include "scrcpy/HIDKeyboard.h"

#include <QHash>

namespace HIDKeyboard {

quint8 hidModifierByte(Qt::KeyboardModifiers modifiers)
{
    quint8 byte = 0;
    // On macOS Qt by default reports Command as ControlModifier and Control as MetaModifier, so
    // testing both makes either key act as Control.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        byte |= 0x01;
    if (modifiers & Qt::ShiftModifier)
        byte |= 0x02;
    if (modifiers & Qt::AltModifier)
        byte |= 0x04;
    return byte;
}

namespace {

// Maps Mac virtual key codes to HID usages, for example 0 (the A key) to 0x04. It is built at the
// first call and shared afterwards.
const QHash<quint16, quint8> &usageTable()
{
    static const QHash<quint16, quint8> table{
        {0, 0x04},   {11, 0x05},  {8, 0x06},   {2, 0x07},   {14, 0x08},  {3, 0x09},   {5, 0x0A},   {4, 0x0B},
        {34, 0x0C},  {38, 0x0D},  {40, 0x0E},  {37, 0x0F},  {46, 0x10},  {45, 0x11},  {31, 0x12},  {35, 0x13},
        {12, 0x14},  {15, 0x15},  {1, 0x16},   {17, 0x17},  {32, 0x18},  {9, 0x19},   {13, 0x1A},  {7, 0x1B},
        {16, 0x1C},  {6, 0x1D},   {18, 0x1E},  {19, 0x1F},  {20, 0x20},  {21, 0x21},  {23, 0x22},  {22, 0x23},
        {26, 0x24},  {28, 0x25},  {25, 0x26},  {29, 0x27},  {36, 0x28},  {53, 0x29},  {51, 0x2A},  {48, 0x2B},
        {49, 0x2C},  {27, 0x2D},  {24, 0x2E},  {33, 0x2F},  {30, 0x30},  {42, 0x31},  {41, 0x33},  {39, 0x34},
        {50, 0x35},  {43, 0x36},  {47, 0x37},  {44, 0x38},  {76, 0x58},  {115, 0x4A}, {116, 0x4B}, {117, 0x4C},
        {119, 0x4D}, {121, 0x4E}, {124, 0x4F}, {123, 0x50}, {125, 0x51}, {126, 0x52},
    };
    return table;
}

} // namespace

std::optional<quint8> hidKeyUsage(quint16 macKeyCode)
{
    const auto &table = usageTable();
    const auto found = table.constFind(macKeyCode);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

QByteArray report(quint8 modifiers, const QList<quint8> &heldUsages)
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(modifiers);
    // Keys beyond the sixth are left out until an earlier one leaves the list.
    const qsizetype count = std::min(heldUsages.size(), maxHeldKeys);
    // Usages start at index 2, leaving byte 1 zero. Shift with A gives 02 00 04 and five zero
    // bytes.
    for (qsizetype i = 0; i < count; ++i)
        bytes[2 + i] = char(heldUsages.at(i));
    return bytes;
}

} // namespace HIDKeyboard
