/*
 * Decodes one recipient search result and gives none unless both the name and the number are
 * there.
 */
#include "bridge/Contact.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<Contact> Contact::decode(const QJsonObject &json)
{
    const auto name = string(json, QStringLiteral("name"));
    const auto number = string(json, QStringLiteral("number"));
    if (!name || !number)
        return std::nullopt;
    return Contact{*name, *number};
}
