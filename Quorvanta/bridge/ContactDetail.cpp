/*
 * Converts a contact between its JSON form and the editor's fields. Decoding needs an id and fills
 * the other fields with empty values when they are missing; the rows of both lists are handled by
 * ContactField.
 */
#include "bridge/ContactDetail.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<ContactDetail> ContactDetail::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    if (!id)
        return std::nullopt;
    ContactDetail detail;
    detail.id = *id;
    detail.name = string(json, QStringLiteral("name")).value_or(QString());
    detail.phones = ContactField::decodeList(QStringLiteral("phones"), json);
    detail.emails = ContactField::decodeList(QStringLiteral("emails"), json);
    detail.org = string(json, QStringLiteral("org")).value_or(QString());
    detail.note = string(json, QStringLiteral("note")).value_or(QString());
    return detail;
}

QJsonObject ContactDetail::payload() const
{
    // Blank rows are dropped on the way out, so the payload can hold fewer phones or e-mails than
    // the editor shows.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("org"), org},
            {QStringLiteral("note"), note},
            {QStringLiteral("phones"), ContactField::payloadRows(phones)},
            {QStringLiteral("emails"), ContactField::payloadRows(emails)}};
}
