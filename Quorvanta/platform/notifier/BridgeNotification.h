#pragma once

#include <QString>

#include <optional>

// A phone notification as the companion app reports it.
struct BridgeNotification
{
    QString key;
    QString package;
    QString app;
    QString title;
    QString text;
    // Milliseconds since 1970.
    double postTime = 0;
    bool clearable = false;
    bool canReply = false;
    bool canActivate = false;
    // A base64 image.
    std::optional<QString> icon;

    // The app label when it is a real name, else the last dotted part of the label (or of the
    // package when the label is empty) with a capital first letter.
    QString displayAppName() const;

    bool operator==(const BridgeNotification &) const = default;
};
