/*
 * Reads and writes the labelled value rows that a contact's phones and e-mails share.
 */
#include "bridge/ContactField.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

QList<ContactField> ContactField::decodeList(const QString &key, const QJsonObject &json)
{
    // The namespace must be written out: inside this member the plain name decodeList finds the
    // member itself. A missing list is treated as an empty one.
    return PayloadReader::decodeList(objectList(json, key).value_or(QList<QJsonObject>()),
                                     [](const QJsonObject &row) -> std::optional<ContactField> {
                                         const auto value = string(row, QStringLiteral("value"));
                                         if (!value)
                                             return std::nullopt;
                                         return ContactField{QUuid::createUuid(), *value,
                                                             string(row, QStringLiteral("label")).value_or(QStringLiteral("other"))};
                                     });
}

QJsonArray ContactField::payloadRows(const QList<ContactField> &fields)
{
    QJsonArray rows;
    for (const ContactField &field : fields) {
        // An empty value counts as blank too, since all_of is true for an empty range. A value
        // holding only a line break does not.
        const bool blank = std::all_of(field.value.cbegin(), field.value.cend(),
                                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
        // The value goes out untrimmed: " 123 " keeps its outer spaces, and the row's id is left
        // behind.
        if (!blank)
            rows.append(QJsonObject{{QStringLiteral("value"), field.value}, {QStringLiteral("label"), field.label}});
    }
    return rows;
}
