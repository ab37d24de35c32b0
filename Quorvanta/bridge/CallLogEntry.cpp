/*
 * Builds one recent-calls row from a JSON object, in which only the number is mandatory.
 */
#include "bridge/CallLogEntry.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<CallLogEntry> CallLogEntry::decode(const QJsonObject &json)
{
    const auto number = string(json, QStringLiteral("number"));
    if (!number)
        return std::nullopt;
    CallLogEntry entry;
    // The id is made here, not read from the JSON, so decoding the same object twice gives two
    // entries that compare unequal.
    entry.id = QUuid::createUuid();
    entry.number = *number;
    entry.name = string(json, QStringLiteral("name"));
    entry.type = integer(json, QStringLiteral("type")).value_or(0);
    entry.date = dateMilliseconds(json, QStringLiteral("date")).value_or(0);
    // A negative duration is no duration.
    entry.duration = std::max(0.0, PayloadReader::number(json, QStringLiteral("duration")).value_or(0));
    entry.photo = string(json, QStringLiteral("photo"));
    return entry;
}
