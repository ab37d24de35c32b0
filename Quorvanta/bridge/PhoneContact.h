#pragma once

#include <QJsonObject>
#include <QString>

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
