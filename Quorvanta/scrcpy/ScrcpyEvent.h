#pragma once

#include "scrcpy/ScrcpyVideoFrame.h"

#include <QMetaType>
#include <QString>

// What a scrcpy session reports, in the order its sockets deliver it.
struct ScrcpyEvent {
    enum class Kind { dimensions, frame, clipboard, audioCodec, audioPacket, ended };

    static ScrcpyEvent dimensions(quint32 width, quint32 height);
    static ScrcpyEvent frame(ScrcpyVideoFrame frame);
    static ScrcpyEvent clipboard(const QString &text);
    static ScrcpyEvent audioCodec(quint32 codecId);
    static ScrcpyEvent audioPacket(bool isConfig, QByteArray payload);
    static ScrcpyEvent ended(const QString &reason);

    Kind kind = Kind::ended;
    quint32 width = 0;
    quint32 height = 0;
    ScrcpyVideoFrame videoFrame;
    // Clipboard text, or the reason of an ended session.
    QString text;
    quint32 codecId = 0;
    bool isConfig = false;
    // Payload of an audio packet.
    QByteArray payload;
};

Q_DECLARE_METATYPE(ScrcpyEvent)
