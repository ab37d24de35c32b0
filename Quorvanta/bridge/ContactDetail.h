#pragma once

#include "bridge/ContactField.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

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
