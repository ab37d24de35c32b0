/*
 * Turns a call-state object into a CallEvent and picks the text that names the caller.
 */
#include "bridge/CallEvent.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<CallEvent> CallEvent::decode(const QJsonObject &json)
{
    const auto state = string(json, QStringLiteral("state"));
    // Only the state is required; without it there is no event, while the other fields fall back
    // to defaults.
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
