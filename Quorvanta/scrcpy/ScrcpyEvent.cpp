/*
 * Builds session events from a default event by setting the kind and just the fields that kind
 * uses, so a receiver must check kind before reading the others.
 */
#include "scrcpy/ScrcpyEvent.h"

ScrcpyEvent ScrcpyEvent::dimensions(quint32 width, quint32 height)
{
    ScrcpyEvent event;
    event.kind = Kind::dimensions;
    event.width = width;
    event.height = height;
    return event;
}

ScrcpyEvent ScrcpyEvent::frame(ScrcpyVideoFrame frame)
{
    ScrcpyEvent event;
    event.kind = Kind::frame;
    // The frame is taken by value and moved in, so a caller that passes a temporary avoids a copy.
    event.videoFrame = std::move(frame);
    return event;
}

ScrcpyEvent ScrcpyEvent::clipboard(const QString &text)
{
    ScrcpyEvent event;
    event.kind = Kind::clipboard;
    event.text = text;
    return event;
}

ScrcpyEvent ScrcpyEvent::audioCodec(quint32 codecId)
{
    ScrcpyEvent event;
    event.kind = Kind::audioCodec;
    event.codecId = codecId;
    return event;
}

ScrcpyEvent ScrcpyEvent::audioPacket(bool isConfig, QByteArray payload)
{
    ScrcpyEvent event;
    event.kind = Kind::audioPacket;
    event.isConfig = isConfig;
    event.payload = std::move(payload);
    return event;
}

ScrcpyEvent ScrcpyEvent::ended(const QString &reason)
{
    ScrcpyEvent event;
    event.kind = Kind::ended;
    // The reason uses the same field as clipboard text; only kind tells them apart.
    event.text = reason;
    return event;
}
