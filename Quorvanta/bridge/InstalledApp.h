#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One app installed on the phone.
struct InstalledApp
{
    QString package;
    QString label;
    bool system = false;
    std::optional<QString> icon;  // base64 image

    static std::optional<InstalledApp> decode(const QJsonObject &json);
    bool operator==(const InstalledApp &) const = default;
};
