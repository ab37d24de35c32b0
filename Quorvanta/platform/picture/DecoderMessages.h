#pragma once

#include <QtGlobal>

// What the application and a picture decoder say over their socket. A request carries the
// picture's bytes as a sealed memfd; the decoder says it has taken it, then replies, a decoded
// picture's pixels (32-bit RGB, premultiplied ARGB when it has alpha, rows of bytesPerLine) in a
// sealed memfd as well.
namespace DecoderMessages {

inline constexpr quint32 requestMagic = 0x51504452;
inline constexpr quint32 takenMagic = 0x51504454;
inline constexpr quint32 replyMagic = 0x51504441;

struct Request
{
    quint32 magic = requestMagic;
    qint32 fitWidth = -1;
    qint32 fitHeight = -1;
    // The size the picture is shown at (within the fit): a smaller picture that covers it will do.
    qint32 shownWidth = -1;
    qint32 shownHeight = -1;
};

// Sent as soon as a request is read: a decoder that ends before it never saw the picture.
struct Taken
{
    quint32 magic = takenMagic;
};

struct Reply
{
    quint32 magic = replyMagic;
    quint32 decoded = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 bytesPerLine = 0;
    quint32 hasAlpha = 0;
    qint32 fullWidth = -1;
    qint32 fullHeight = -1;
    // Why nothing was decoded, as UTF-8 after the reply.
    quint32 reasonBytes = 0;
};

inline constexpr quint32 largestReason = 1024;

// How a decoder ends, besides being killed.
enum ExitCode : int {
    // Its socket ended, or it waited idle for longer than its idle time.
    ended = 0,
    // It could not set its memory cap or had no socket.
    unusable = 2,
    // An allocation failed at its memory cap.
    capReached = 3,
};

} // namespace DecoderMessages
