/*
 * Builds control messages as complete byte arrays and holds no state between calls. Each builder
 * starts with startMessage, which writes the type byte and reserves the message's full size, then
 * appends the fields in wire order through the big-endian helpers. Text goes out behind a 32-bit
 * byte count, HID descriptors and reports behind a 16-bit one. Field order and width are the whole
 * format, so a change to either shifts everything after it.
 */
#include "scrcpy/ControlMessages.h"

#include <QtEndian>
#include <limits>

namespace ControlMessages {

namespace {

// The argument's type alone decides how many bytes are written, so callers go through the
// fixed-width wrappers below rather than pass a plain int.
template <typename T> void appendBigEndian(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

// length only reserves capacity; the returned array holds one byte, and the caller's appends must
// add up to the rest.
QByteArray startMessage(Type type, qsizetype length)
{
    QByteArray bytes;
    bytes.reserve(length);
    bytes.append(char(type));
    return bytes;
}

void appendLengthPrefixed32(QByteArray &bytes, const QByteArray &data)
{
    // The count is in bytes, not characters, and has to fit the 32-bit field.
    Q_ASSERT(quint64(data.size()) <= std::numeric_limits<quint32>::max());
    appendUInt32BE(bytes, quint32(data.size()));
    bytes.append(data);
}

} // namespace

void appendUInt16BE(QByteArray &bytes, quint16 value) { appendBigEndian(bytes, value); }
void appendUInt32BE(QByteArray &bytes, quint32 value) { appendBigEndian(bytes, value); }
void appendUInt64BE(QByteArray &bytes, quint64 value) { appendBigEndian(bytes, value); }

quint16 floatToU16FixedPoint(float value)
{
    // 1.0 would scale to 65536, one more than 16 bits hold, so it saturates at 0xFFFF. Values in
    // between are truncated: 0.5 gives 32768 (0x8000).
    if (value >= 1.0f)
        return 0xFFFF;
    if (value <= 0.0f)
        return 0;
    return quint16(value * 65536.0f);
}

qint16 floatToI16FixedPoint(float value)
{
    // The positive end saturates for the same reason: 1.0 would scale to 32768, but the largest
    // qint16 is 32767. -0.5 gives -16384.
    if (value >= 1.0f)
        return 0x7FFF;
    if (value <= -1.0f)
        return -0x8000;
    return qint16(value * 32768.0f);
}

QByteArray injectKeycodeMessage(quint8 action, quint32 keycode, quint32 metaState)
{
    QByteArray bytes = startMessage(Type::injectKeycode, 14);
    bytes.append(char(action));
    appendUInt32BE(bytes, keycode);
    // A fixed zero field that callers cannot set; it must be written to keep metaState at offset
    // 10.
    appendUInt32BE(bytes, 0);
    appendUInt32BE(bytes, metaState);
    return bytes;
}

QByteArray injectTextMessage(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes = startMessage(Type::injectText, 5 + utf8.size());
    appendLengthPrefixed32(bytes, utf8);
    return bytes;
}

QByteArray injectTouchEventMessage(const TouchEvent &event)
{
    QByteArray bytes = startMessage(Type::injectTouchEvent, 32);
    bytes.append(char(event.action));
    appendUInt64BE(bytes, event.pointerId);
    // The cast keeps the two's complement bits, so -1 goes out as FF FF FF FF.
    appendUInt32BE(bytes, quint32(event.x));
    appendUInt32BE(bytes, quint32(event.y));
    appendUInt16BE(bytes, event.width);
    appendUInt16BE(bytes, event.height);
    appendUInt16BE(bytes, floatToU16FixedPoint(event.pressure));
    appendUInt32BE(bytes, event.actionButton);
    appendUInt32BE(bytes, event.buttons);
    return bytes;
}

QByteArray injectScrollEventMessage(const ScrollEvent &event)
{
    QByteArray bytes = startMessage(Type::injectScrollEvent, 21);
    appendUInt32BE(bytes, quint32(event.x));
    appendUInt32BE(bytes, quint32(event.y));
    appendUInt16BE(bytes, event.width);
    appendUInt16BE(bytes, event.height);
    // Converted to signed fixed point first, then reinterpreted as unsigned for the append: -1.0
    // becomes -32768 and is sent as 80 00.
    appendUInt16BE(bytes, quint16(floatToI16FixedPoint(event.hscroll)));
    appendUInt16BE(bytes, quint16(floatToI16FixedPoint(event.vscroll)));
    appendUInt32BE(bytes, 0);
    return bytes;
}

QByteArray backOrScreenOnMessage(quint8 action)
{
    QByteArray bytes = startMessage(Type::backOrScreenOn, 2);
    bytes.append(char(action));
    return bytes;
}

QByteArray setClipboardMessage(quint64 sequence, bool paste, const QString &text)
{
    // Cut before anything is measured, so the reserved size and the length prefix both describe
    // the shortened text. The longest message is 14 + 262130 = 262144 bytes.
    const QByteArray utf8 = utf8Prefix(text, maxClipboardTextBytes);
    QByteArray bytes = startMessage(Type::setClipboard, 14 + utf8.size());
    appendUInt64BE(bytes, sequence);
    bytes.append(char(paste ? 1 : 0));
    appendLengthPrefixed32(bytes, utf8);
    return bytes;
}

QByteArray uhidCreateMessage(quint16 id, quint16 vendorId, quint16 productId, const QString &name,
                             const QByteArray &descriptor)
{
    Q_ASSERT(descriptor.size() <= std::numeric_limits<quint16>::max());
    // The name's length is sent in a single byte, so at most 255 bytes of it can go out.
    const QByteArray utf8Name = name.toUtf8().left(255);
    QByteArray bytes = startMessage(Type::uhidCreate, 10 + utf8Name.size() + descriptor.size());
    appendUInt16BE(bytes, id);
    appendUInt16BE(bytes, vendorId);
    appendUInt16BE(bytes, productId);
    bytes.append(char(utf8Name.size()));
    bytes.append(utf8Name);
    appendUInt16BE(bytes, quint16(descriptor.size()));
    bytes.append(descriptor);
    return bytes;
}

QByteArray uhidInputMessage(quint16 id, const QByteArray &report)
{
    Q_ASSERT(report.size() <= std::numeric_limits<quint16>::max());
    QByteArray bytes = startMessage(Type::uhidInput, 5 + report.size());
    appendUInt16BE(bytes, id);
    appendUInt16BE(bytes, quint16(report.size()));
    bytes.append(report);
    return bytes;
}

QByteArray uhidDestroyMessage(quint16 id)
{
    QByteArray bytes = startMessage(Type::uhidDestroy, 3);
    appendUInt16BE(bytes, id);
    return bytes;
}

QByteArray utf8Prefix(const QString &text, qsizetype maxBytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    // at(cut) is in range because the text is longer than maxBytes here. For "aé" (61 C3 A9) and a
    // limit of 2, byte 2 is a continuation byte, so cut drops to 1 and only "a" remains.
    qsizetype cut = maxBytes;
    // Continuation bytes look like 10xxxxxx; back off to the start of the character.
    while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}

} // namespace ControlMessages
