/*
 * Compares the bytes that the control message and HID report builders return with hex strings
 * written out by hand. No phone or socket takes part: each test calls a builder and checks the
 * value it gets back. The blanks in the expected strings group the digits by field and have no
 * effect, since QByteArray::fromHex skips them.
 */
#include "scrcpy/ControlMessages.h"
#include "scrcpy/HIDDevice.h"
#include "scrcpy/HIDGamepad.h"
#include "scrcpy/HIDKeyboard.h"

#include <gtest/gtest.h>

using namespace ControlMessages;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
} // namespace

TEST(ControlMessages, EncodesFixedPointValues)
{
    // The scale is 65536: 0.5 gives 0x8000. 1.0 would give 0x10000, which does not fit 16 bits, so
    // it is held at 0xFFFF; values below zero become 0.
    const QList<std::pair<float, quint16>> pressures{{1.0f, 0xFFFF}, {0.0f, 0}, {0.5f, 0x8000}, {0.99999f, 0xFFFF}, {-3.0f, 0}};
    for (const auto &[value, expected] : pressures)
        EXPECT_EQ(floatToU16FixedPoint(value), expected) << value;
    // Here the scale is 32768: 0.25 gives 0x2000 and -0.25 gives -8192, which is 0xE000 in two's
    // complement. -1.0 fits exactly as 0x8000, but 1.0 is one too many and is held at 0x7FFF.
    const QList<std::pair<float, quint16>> scrolls{{1.0f, 0x7FFF}, {-1.0f, 0x8000}, {0.25f, 0x2000},
                                                   {-0.25f, 0xE000}, {2.0f, 0x7FFF}, {-7.0f, 0x8000}, {0.5f, 0x4000}, {-0.5f, 0xC000}};
    for (const auto &[value, expected] : scrolls)
        EXPECT_EQ(quint16(floatToI16FixedPoint(value)), expected) << value;
}

TEST(ControlMessages, LaysOutEveryMessageByteForByte)
{
    // The last two numbers are separate 32-bit fields. The release clears only buttons, so its
    // message ends in 00000001 00000000, which would show the two fields being swapped.
    TouchEvent mouseDown{0, mousePointerId, 100, 200, 1080, 2340, 1.0f, 1, 1};
    TouchEvent mouseUp = mouseDown;
    mouseUp.action = 1;
    mouseUp.pressure = 0;
    mouseUp.buttons = 0;
    TouchEvent pinchMove{2, secondFingerPointerId, 5, 6, 1080, 2340, 1.0f, 0, 0};
    // Message fields are big-endian: 1080 is 0438 and 2340 is 0924. The gamepad report inside the
    // 0D message is not: its last value 0x0001 is written 0100. Text lengths count UTF-8 bytes, so
    // the one character in the first clipboard case has length 3.
    const QList<std::pair<QByteArray, QByteArray>> cases{
        {injectKeycodeMessage(0, 3, 0), hex("00 00 00000003 00000000 00000000")},
        {injectKeycodeMessage(1, 3, 0), hex("00 01 00000003 00000000 00000000")},
        {injectKeycodeMessage(0, 66, 0x1001), hex("00 00 00000042 00000000 00001001")},
        {injectTextMessage("ab"), hex("01 00000002 6162")},
        {injectTouchEventMessage(mouseDown),
         hex("02 00 FFFFFFFFFFFFFFFF 00000064 000000C8 0438 0924 FFFF 00000001 00000001")},
        {injectTouchEventMessage(mouseUp),
         hex("02 01 FFFFFFFFFFFFFFFF 00000064 000000C8 0438 0924 0000 00000001 00000000")},
        {injectTouchEventMessage(pinchMove),
         hex("02 02 1000000000000002 00000005 00000006 0438 0924 FFFF 00000000 00000000")},
        {injectScrollEventMessage({100, 200, 1080, 2340, 0, 0.25f}), hex("03 00000064 000000C8 0438 0924 0000 2000 00000000")},
        {injectScrollEventMessage({1, 2, 3, 4, -1.0f, 0.5f}), hex("03 00000001 00000002 0003 0004 8000 4000 00000000")},
        {backOrScreenOnMessage(0), hex("04 00")},
        {backOrScreenOnMessage(1), hex("04 01")},
        {setClipboardMessage(1, true, "가"), hex("09 0000000000000001 01 00000003 EAB080")},
        {setClipboardMessage(7, false, ""), hex("09 0000000000000007 00 00000000")},
        {uhidInputMessage(2, HIDGamepad::report({0x7F, 0x7F, 0x7F, 0x7F, 0, 0, 0x0001})),
         hex("0D 0002 0008 7F7F7F7F0000 0100")},
        {uhidDestroyMessage(2), hex("0E 0002")},
        {HIDDevice::gamepad().destroyMessage(), hex("0E 0002")},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual.toHex(' '), expected.toHex(' '));
}

TEST(ControlMessages, CutsClipboardTextAtACharacterBoundary)
{
    // 87,376 three-byte characters plus one more would pass the limit in the middle of a character.
    const QString text(87377, QChar(0xAC00));
    const QByteArray message = setClipboardMessage(1, false, text);
    // The 14 bytes before the text are the type (1), the sequence number (8), the paste flag (1)
    // and the text length (4).
    const qsizetype textBytes = message.size() - 14;
    EXPECT_EQ(textBytes, 262128);
    // The length field must describe the text after the cut: 87376 * 3 = 262128 = 0x0003FFF0.
    EXPECT_EQ(message.mid(10, 4), hex("0003FFF0"));
    EXPECT_EQ(QString::fromUtf8(message.sliced(14)), QString(87376, QChar(0xAC00)));

    // One-byte characters can be cut anywhere, so this text fills the limit exactly.
    const QString ascii(maxClipboardTextBytes + 5, 'a');
    EXPECT_EQ(setClipboardMessage(1, false, ascii).size(), 14 + maxClipboardTextBytes);
    // The é takes the second and third byte, so a limit of 2 falls inside it and only the h is
    // left.
    EXPECT_EQ(utf8Prefix("héllo", 2), "h");
}

TEST(ControlMessages, CreatesTheVirtualKeyboardAndGamepad)
{
    const QByteArray keyboard = HIDDevice::keyboard().createMessage();
    // 8 bytes of fixed fields, 18 of name, 2 of descriptor length and 63 (0x003F) of descriptor
    // make 91. The eighth byte, 0x12, is the name length. For the gamepad the same sum is 8 + 17 +
    // 2 + 48 = 75.
    ASSERT_EQ(keyboard.size(), 91);
    EXPECT_EQ(keyboard.first(8), hex("0C 0001 18D1 4EE7 12"));
    EXPECT_EQ(keyboard.sliced(8, 18), "Quorvanta Keyboard");
    EXPECT_EQ(keyboard.sliced(26, 2), hex("003F"));
    EXPECT_EQ(keyboard.sliced(28).first(6), hex("050109 06A101"));
    EXPECT_EQ(keyboard.back(), char(0xC0));

    const QByteArray gamepad = HIDDevice::gamepad().createMessage();
    ASSERT_EQ(gamepad.size(), 75);
    EXPECT_EQ(gamepad.first(8), hex("0C 0002 054C 05C4 11"));
    EXPECT_EQ(gamepad.sliced(25, 2), hex("0030"));
}

TEST(ControlMessages, LimitsUhidNamesTo255Bytes)
{
    // The name length is a single byte at offset 7, so 255 is the longest name. A name of 300 is
    // cut, not refused, and gives the same message.
    const QByteArray exact = uhidCreateMessage(1, 0, 0, QString(255, 'n'), hex("C0"));
    EXPECT_EQ(quint8(exact.at(7)), 255);
    EXPECT_EQ(exact.size(), 10 + 255 + 1);
    const QByteArray longName = uhidCreateMessage(1, 0, 0, QString(300, 'n'), hex("C0"));
    EXPECT_EQ(longName, exact);
}

TEST(HIDKeyboard, MapsModifiersAndKeyCodes)
{
    EXPECT_EQ(HIDKeyboard::hidModifierByte(Qt::ShiftModifier | Qt::MetaModifier), 0x03);
    // Control and Meta held together give the single bit 0x01, not two bits.
    EXPECT_EQ(HIDKeyboard::hidModifierByte(Qt::ControlModifier | Qt::MetaModifier), 0x01);
    EXPECT_EQ(HIDKeyboard::hidModifierByte(Qt::AltModifier), 0x04);
    EXPECT_EQ(HIDKeyboard::hidModifierByte(Qt::NoModifier), 0x00);

    const QList<std::pair<quint16, quint8>> mapped{{0, 0x04}, {6, 0x1D}, {29, 0x27}, {36, 0x28},
                                                    {76, 0x58}, {117, 0x4C}, {126, 0x52}};
    for (const auto &[keyCode, usage] : mapped)
        EXPECT_EQ(HIDKeyboard::hidKeyUsage(keyCode), usage) << keyCode;
    // Codes without a usage give an empty optional, not 0. Key code 0 is a real key with usage
    // 0x04.
    for (quint16 unmapped : {10, 96, 200})
        EXPECT_FALSE(HIDKeyboard::hidKeyUsage(unmapped).has_value()) << unmapped;

    // A report is 8 bytes: modifiers, a zero byte and six key slots. Free slots are zero, and a
    // seventh key is dropped while the first six stay in order.
    EXPECT_EQ(HIDKeyboard::report(0x02, {0x04, 0x05}), hex("02 00 0405 00000000"));
    EXPECT_EQ(HIDKeyboard::report(0, {1, 2, 3, 4, 5, 6, 7}), hex("0000 010203040506"));
}
