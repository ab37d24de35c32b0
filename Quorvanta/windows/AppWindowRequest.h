#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <optional>

// What opens one app window: one app of one phone on a new virtual display of this size and
// density. Each opening has its own id, so the same app may have two windows.
struct AppWindowRequest
{
    QUuid id;
    QString serial;
    QString package;
    QString label;
    qint64 width = 0;
    qint64 height = 0;
    qint64 dpi = 0;

    // {"id", "serial", "package", "label", "width", "height", "dpi"}, in this order.
    QByteArray toJson() const;
    // None unless every key is there with a value of its kind.
    static std::optional<AppWindowRequest> fromJson(const QByteArray &json);
    // The same keys, as QML hands a request over; a missing id gets a fresh one.
    static std::optional<AppWindowRequest> fromVariant(const QVariantMap &values);

    bool operator==(const AppWindowRequest &) const = default;
};
