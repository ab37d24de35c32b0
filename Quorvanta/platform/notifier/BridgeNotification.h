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
    bool canReply = false;
    // A base64 image.
    std::optional<QString> icon;

    // The app label when it is a real name, else the package's last part capitalised.
    QString displayAppName() const;
};
