#pragma once

#include <QByteArray>
#include <QString>

// Every control message this client writes on the control socket, byte for byte.
// Multi-byte integers are big-endian, signed ones two's complement.
namespace ControlMessages {

enum class Type : quint8 {
    injectKeycode = 0,
    injectText = 1,
    injectTouchEvent = 2,
    injectScrollEvent = 3,
    backOrScreenOn = 4,
    setClipboard = 9,
    uhidCreate = 12,
    uhidInput = 13,
    uhidDestroy = 14,
};

// The real server reads at most this much clipboard text and allocates whatever length it is told.
inline constexpr qsizetype maxClipboardTextBytes = 262130;

inline constexpr quint64 mousePointerId = 0xFFFFFFFFFFFFFFFFull;
inline constexpr quint64 firstFingerPointerId = 0x1000000000000001ull;
inline constexpr quint64 secondFingerPointerId = 0x1000000000000002ull;

void appendUInt16BE(QByteArray &bytes, quint16 value);
void appendUInt32BE(QByteArray &bytes, quint32 value);
void appendUInt64BE(QByteArray &bytes, quint64 value);

quint16 floatToU16FixedPoint(float value);
qint16 floatToI16FixedPoint(float value);

struct TouchEvent {
    quint8 action = 0;
    quint64 pointerId = mousePointerId;
    qint32 x = 0;
    qint32 y = 0;
    quint16 width = 0;
    quint16 height = 0;
    float pressure = 0;
    quint32 actionButton = 0;
    quint32 buttons = 0;
};

struct ScrollEvent {
    qint32 x = 0;
    qint32 y = 0;
    quint16 width = 0;
    quint16 height = 0;
    float hscroll = 0;
    float vscroll = 0;
};

QByteArray injectKeycodeMessage(quint8 action, quint32 keycode, quint32 metaState);
// Only for ASCII text; other text goes through setClipboardMessage with paste.
QByteArray injectTextMessage(const QString &text);
QByteArray injectTouchEventMessage(const TouchEvent &event);
QByteArray injectScrollEventMessage(const ScrollEvent &event);
QByteArray backOrScreenOnMessage(quint8 action);
// The text is cut at a character boundary to maxClipboardTextBytes.
QByteArray setClipboardMessage(quint64 sequence, bool paste, const QString &text);
QByteArray uhidCreateMessage(quint16 id, quint16 vendorId, quint16 productId, const QString &name,
                             const QByteArray &descriptor);
QByteArray uhidInputMessage(quint16 id, const QByteArray &report);
QByteArray uhidDestroyMessage(quint16 id);

// The UTF-8 of text, cut to at most maxBytes without splitting a character.
QByteArray utf8Prefix(const QString &text, qsizetype maxBytes);

} // namespace ControlMessages
