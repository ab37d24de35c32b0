#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

// One phone number or e-mail address of a contact being edited.
struct ContactField
{
    QUuid id;
    QString value;
    QString label = QStringLiteral("other");

    // The objects under key that hold a string "value"; each gets a new id.
    static QList<ContactField> decodeList(const QString &key, const QJsonObject &json);
    // {"value","label"} for every field whose value is not blank (spaces and tabs).
    static QJsonArray payloadRows(const QList<ContactField> &fields);
    bool operator==(const ContactField &) const = default;
};
