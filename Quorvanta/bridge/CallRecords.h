#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// The phone's call state as "call.state" pushes it.
struct CallEvent
{
    QString state;  // ringing, dialing, active, holding, disconnected, unknown
    QString number;
    std::optional<QString> name;
    bool incoming = false;

    static std::optional<CallEvent> decode(const QJsonObject &json);
    // The contact name, or the number when the name is missing or empty.
    QString callerText() const;
    bool operator==(const CallEvent &) const = default;
};

// The audio route of the call in progress.
struct CallAudioInfo
{
    QString route = QStringLiteral("earpiece");
    bool bluetoothAvailable = false;
    std::optional<QString> bluetoothName;

    static CallAudioInfo decode(const QJsonObject &json);
    bool operator==(const CallAudioInfo &) const = default;
};

// One row of the recent-calls list; every decoding gives the row a new id.
struct CallLogEntry
{
    QUuid id;
    QString number;
    std::optional<QString> name;
    qint64 type = 0;  // 1 incoming, 2 outgoing, 3 missed, else other
    double date = 0;  // milliseconds since 1970
    double duration = 0;  // seconds
    std::optional<QString> photo;

    static std::optional<CallLogEntry> decode(const QJsonObject &json);
    bool operator==(const CallLogEntry &) const = default;
};
