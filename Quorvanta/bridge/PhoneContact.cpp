/*
 * Reads one contact, which needs an id; name and number default to empty.
 */
#include "bridge/PhoneContact.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<PhoneContact> PhoneContact::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    if (!id)
        return std::nullopt;
    // Values are positional and must follow the member order; swapped strings would still compile.
    return PhoneContact{*id, string(json, QStringLiteral("name")).value_or(QString()),
                        string(json, QStringLiteral("number")).value_or(QString()),
                        string(json, QStringLiteral("photo"))};
}
