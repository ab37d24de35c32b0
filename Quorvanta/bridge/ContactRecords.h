#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One entry of the phone's contact list.
struct PhoneContact
{
    QString id;
    QString name;
    QString number;
    std::optional<QString> photo;

    static std::optional<PhoneContact> decode(const QJsonObject &json);
    bool operator==(const PhoneContact &) const = default;
};

// One recipient search result.
struct Contact
{
    QString name;
    QString number;

    static std::optional<Contact> decode(const QJsonObject &json);
    bool operator==(const Contact &) const = default;
};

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

// One contact opened in the editor; an empty id means a new contact.
struct ContactDetail
{
    QString id;
    QString name;
    QList<ContactField> phones;
    QList<ContactField> emails;
    QString org;
    QString note;

    static std::optional<ContactDetail> decode(const QJsonObject &json);
    // The "contacts.add" payload: name, org, note, phones, emails; never the id.
    QJsonObject payload() const;
    bool operator==(const ContactDetail &) const = default;
};
