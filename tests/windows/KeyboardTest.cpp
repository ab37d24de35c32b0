/*
 * Follows a key from its physical position to the bytes sent to the phone. A native scan code
 * becomes a Mac key code and then a HID usage, Qt modifiers become one byte, and
 * KeyboardReportState combines both into 8-byte reports that list the keys held. Window commands
 * are told apart by key code, so that they stay with the desktop.
 */
#include "scrcpy/HIDKeyboard.h"
#include "windows/KeyPositions.h"
#include "windows/KeyboardReportState.h"

#include <gtest/gtest.h>

namespace {

// X11 and Wayland scan codes are the evdev codes + 8.
constexpr quint32 scan(quint32 evdev) { return evdev + 8; }

// For evdev 30 the scan code is 38, which ends as usage 0x04. The test is on the optional and not
// on its value, so a key code of 0 still counts as found.
std::optional<quint8> usageAt(quint32 nativeScanCode)
{
    const auto macKey = KeyPositions::macKeyCode(nativeScanCode);
    return macKey ? HIDKeyboard::hidKeyUsage(*macKey) : std::nullopt;
}

TEST(KeyboardTest, KeysReachThePhoneByWhereTheySit)
{
    // An empty usage marks keys that the phone's keyboard does not get from this table, such as F5
    // or the keypad digits.
    struct Case { const char *key; quint32 evdev; std::optional<quint8> usage; };
    const Case cases[] = {
        {"A (Q on AZERTY)", 30, 0x04}, {"Q (A on AZERTY)", 16, 0x14}, {"Z (Y on QWERTZ)", 44, 0x1D},
        {"Y (Z on QWERTZ)", 21, 0x1C}, {"M", 50, 0x10}, {"1", 2, 0x1E}, {"0", 11, 0x27},
        {"Return", 28, 0x28}, {"Escape", 1, 0x29}, {"Backspace", 14, 0x2A}, {"Tab", 15, 0x2B},
        {"Space", 57, 0x2C}, {"minus", 12, 0x2D}, {"grave", 41, 0x35}, {"slash", 53, 0x38},
        {"keypad Enter", 96, 0x58}, {"Home", 102, 0x4A}, {"Page Up", 104, 0x4B}, {"Delete", 111, 0x4C},
        {"End", 107, 0x4D}, {"Page Down", 109, 0x4E}, {"Right", 106, 0x4F}, {"Left", 105, 0x50},
        {"Down", 108, 0x51}, {"Up", 103, 0x52},
        {"F5", 63, std::nullopt}, {"keypad 1", 79, std::nullopt}, {"Caps Lock", 58, std::nullopt},
        {"left Shift", 42, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(usageAt(scan(c.evdev)), c.usage) << c.key;
    // Scan code 0 lies below the offset of 8, so it has no evdev code and must give no key.
    EXPECT_EQ(KeyPositions::macKeyCode(0), std::nullopt);
}

TEST(KeyboardTest, CtrlOrMetaCombinationsOfTheWindowCommandsStayWithTheDesktop)
{
    for (quint32 evdev : {35u, 16u, 17u, 51u, 50u, 41u})  // H Q W comma M grave
        EXPECT_TRUE(KeyPositions::staysWithDesktop(*KeyPositions::macKeyCode(scan(evdev)))) << evdev;
    for (quint32 evdev : {46u, 47u, 30u})  // C V A go to the phone as Ctrl combinations
        EXPECT_FALSE(KeyPositions::staysWithDesktop(*KeyPositions::macKeyCode(scan(evdev)))) << evdev;
}

TEST(KeyboardTest, CtrlAndMetaBothStandForTheCommandModifier)
{
    struct Case { Qt::KeyboardModifiers modifiers; quint8 byte; };
    // Bits add up: Shift 0x02, Alt 0x04 and Meta 0x01 give 0x07. Ctrl and Meta share one bit, so
    // both together are still 0x01.
    const Case cases[] = {
        {Qt::NoModifier, 0x00}, {Qt::ControlModifier, 0x01}, {Qt::MetaModifier, 0x01},
        {Qt::ControlModifier | Qt::MetaModifier, 0x01}, {Qt::ShiftModifier, 0x02}, {Qt::AltModifier, 0x04},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier, 0x07}, {Qt::KeypadModifier, 0x00},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HIDKeyboard::hidModifierByte(c.modifiers), c.byte) << int(c.modifiers);
}

// Builds the expected report: modifiers in byte 0, byte 1 left at zero, usages from byte 2 on.
// Pass at most six usages, as only bytes 2 to 7 are left.
QByteArray report(quint8 modifiers, std::initializer_list<quint8> usages)
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(modifiers);
    int at = 2;
    for (quint8 usage : usages)
        bytes[at++] = char(usage);
    return bytes;
}

TEST(KeyboardTest, SeventhHeldKeyPushesOutTheOldest)
{
    KeyboardReportState keyboard;
    QByteArray last;
    // Presses seven keys, 0x04 to 0x0A. The report has six places, so 0x04 drops out and the
    // others keep their order.
    for (quint8 usage = 0x04; usage < 0x0B; ++usage)
        last = keyboard.keyDown(usage, 0);
    EXPECT_EQ(last, report(0, {0x05, 0x06, 0x07, 0x08, 0x09, 0x0A}));
}

TEST(KeyboardTest, ReportsFollowPressesRepeatsAndReleases)
{
    KeyboardReportState keyboard;
    EXPECT_EQ(keyboard.keyDown(0x06, 0x01), report(0x01, {0x06}));  // Ctrl+C
    EXPECT_EQ(keyboard.keyDown(0x06, 0x01), report(0x01, {0x06}));  // a repeat sends the same again
    EXPECT_EQ(keyboard.keyDown(std::nullopt, 0x01), report(0x01, {0x06}));  // F5: nothing added, still sent
    EXPECT_EQ(keyboard.keyUp(std::nullopt, 0x01), report(0x01, {0x06}));
    EXPECT_EQ(keyboard.keyUp(0x06, 0x00), report(0x00, {}));
    EXPECT_EQ(keyboard.modifiersChanged(0x02), report(0x02, {}));
}

TEST(KeyboardTest, FocusLossReleasesEverythingOnce)
{
    KeyboardReportState keyboard;
    EXPECT_EQ(keyboard.releaseAll(), std::nullopt);
    keyboard.keyDown(0x04, 0x02);  // Shift+A
    EXPECT_EQ(keyboard.releaseAll(), report(0, {}));
    EXPECT_EQ(keyboard.releaseAll(), std::nullopt);
    // A held modifier without any key is also something to release, so a report is due here too.
    keyboard.modifiersChanged(0x01);
    EXPECT_EQ(keyboard.releaseAll(), report(0, {}));
}

} // namespace
