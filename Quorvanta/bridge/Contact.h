/*
 * Declares a plain pair of name and number, equal only when both strings match.
 */
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One recipient search result.
struct Contact
{
    QString name;
    QString number;

    static std::optional<Contact> decode(const QJsonObject &json);
    bool operator==(const Contact &) const = default;
};
