#pragma once

#include <QJsonObject>
#include <QString>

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
