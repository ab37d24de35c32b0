#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// One row of the recent-calls list; every decoding gives the row a new id.
struct CallLogEntry
{
    QUuid id;
    QString number;
    std::optional<QString> name;
    qint64 type = 0;  // 1 incoming, 2 outgoing, 3 missed, else other
    double date = 0;  // milliseconds since 1970
    double duration = 0;  // seconds
    std::optional<QString> photo;

    static std::optional<CallLogEntry> decode(const QJsonObject &json);
    bool operator==(const CallLogEntry &) const = default;
};
