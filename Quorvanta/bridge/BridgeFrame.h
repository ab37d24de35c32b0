#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One JSON text frame of the companion bridge: a request we send, or a reply or push event
// the phone sends.
struct BridgeFrame
{
    QString type;
    // Present only when the frame's "id" is a string.
    std::optional<QString> id;
    QJsonObject payload;

    // Incoming text (UTF-8). None when it is not JSON, not an object, or lacks a string
    // "type"; a "payload" that is not an object reads as {}.
    static std::optional<BridgeFrame> decode(const QByteArray &utf8);
    // {"type","id","payload"}, compact.
    static QByteArray encodeRequest(const QString &type, const QString &id, const QJsonObject &payload);
    // A new random UUID, upper-case 8-4-4-4-12.
    static QString newRequestId();

    bool operator==(const BridgeFrame &) const = default;
};
