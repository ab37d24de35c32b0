/*
 * Decodes three kinds of call data: the call state, the audio route and a row of the recent-calls
 * list. Each decoder works only on the object it is handed and shares no state with the others. A
 * call state without "state" and a row without "number" are rejected, whereas the audio route
 * requires no field and so gives a result in every case.
 */
#include "bridge/CallRecords.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<CallEvent> CallEvent::decode(const QJsonObject &json)
{
    const auto state = string(json, QStringLiteral("state"));
    if (!state)
        return std::nullopt;
    CallEvent event;
    event.state = *state;
    event.number = string(json, QStringLiteral("number")).value_or(QString());
    event.name = string(json, QStringLiteral("name"));
    event.incoming = boolean(json, QStringLiteral("incoming")).value_or(false);
    return event;
}

QString CallEvent::callerText() const
{
    return name && !name->isEmpty() ? *name : number;
}

CallAudioInfo CallAudioInfo::decode(const QJsonObject &json)
{
    CallAudioInfo info;
    // The fallback is the member's own initial value, so a missing route stays "earpiece".
    info.route = string(json, QStringLiteral("route")).value_or(info.route);
    info.bluetoothAvailable = boolean(json, QStringLiteral("bluetoothAvailable")).value_or(false);
    info.bluetoothName = string(json, QStringLiteral("bluetoothName"));
    return info;
}

std::optional<CallLogEntry> CallLogEntry::decode(const QJsonObject &json)
{
    // This local hides PayloadReader::number, which is why the numeric reads below spell out the
    // namespace.
    const auto number = string(json, QStringLiteral("number"));
    if (!number)
        return std::nullopt;
    CallLogEntry entry;
    entry.id = QUuid::createUuid();
    entry.number = *number;
    entry.name = string(json, QStringLiteral("name"));
    entry.type = integer(json, QStringLiteral("type")).value_or(0);
    entry.date = PayloadReader::number(json, QStringLiteral("date")).value_or(0);
    // A negative duration is no duration.
    entry.duration = std::max(0.0, PayloadReader::number(json, QStringLiteral("duration")).value_or(0));
    entry.photo = string(json, QStringLiteral("photo"));
    return entry;
}
