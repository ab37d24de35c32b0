/*
 * Decodes contact list entries, recipient search results and editable contacts, and builds the
 * payload for an edited contact. ContactDetail hands its phones and e-mails to ContactField in
 * both directions, so the rules for rows live in one place. Rows get a fresh id when decoded and
 * lose it again in the payload.
 */
#include "bridge/ContactRecords.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<PhoneContact> PhoneContact::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    // The id alone decides whether the entry exists; a missing name or number becomes an empty
    // string, and a missing photo stays unset.
    if (!id)
        return std::nullopt;
    return PhoneContact{*id, string(json, QStringLiteral("name")).value_or(QString()),
                        string(json, QStringLiteral("number")).value_or(QString()),
                        string(json, QStringLiteral("photo"))};
}

std::optional<Contact> Contact::decode(const QJsonObject &json)
{
    const auto name = string(json, QStringLiteral("name"));
    const auto number = string(json, QStringLiteral("number"));
    // Unlike a PhoneContact, a search result has no fallback for either field.
    if (!name || !number)
        return std::nullopt;
    return Contact{*name, *number};
}

QList<ContactField> ContactField::decodeList(const QString &key, const QJsonObject &json)
{
    // Calls the namespace's function, not this member, which the unqualified name would find. The
    // lambda rejects a row by returning none.
    return PayloadReader::decodeList(objectList(json, key).value_or(QList<QJsonObject>()),
                                     [](const QJsonObject &row) -> std::optional<ContactField> {
                                         const auto value = string(row, QStringLiteral("value"));
                                         if (!value)
                                             return std::nullopt;
                                         // The new id tells apart two rows with the same value and
                                         // label, and also makes separately decoded rows compare
                                         // unequal.
                                         return ContactField{QUuid::createUuid(), *value,
                                                             string(row, QStringLiteral("label")).value_or(QStringLiteral("other"))};
                                     });
}

QJsonArray ContactField::payloadRows(const QList<ContactField> &fields)
{
    QJsonArray rows;
    for (const ContactField &field : fields) {
        // Only spaces and tabs are looked at, and an empty value passes as blank because all_of
        // holds for an empty range.
        const bool blank = std::all_of(field.value.cbegin(), field.value.cend(),
                                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
        if (!blank)
            rows.append(QJsonObject{{QStringLiteral("value"), field.value}, {QStringLiteral("label"), field.label}});
    }
    return rows;
}

std::optional<ContactDetail> ContactDetail::decode(const QJsonObject &json)
{
    const auto id = string(json, QStringLiteral("id"));
    // An empty id marks a new contact in the editor, so an object without an id is refused instead
    // of being given an empty one.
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
    // The payload is not the exact reverse of decode: the id is absent and blank rows are gone.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("org"), org},
            {QStringLiteral("note"), note},
            {QStringLiteral("phones"), ContactField::payloadRows(phones)},
            {QStringLiteral("emails"), ContactField::payloadRows(emails)}};
}
