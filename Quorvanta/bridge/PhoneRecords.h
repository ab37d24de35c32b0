#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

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

// The phone's media session.
struct NowPlaying
{
    bool hasSession = false;
    bool playing = false;
    QString title;
    QString artist;
    QString album;
    QString app;
    std::optional<QString> art;  // base64 image

    static NowPlaying decode(const QJsonObject &json);
    bool hasTrack() const { return hasSession && (!title.isEmpty() || !artist.isEmpty()); }
    bool operator==(const NowPlaying &) const = default;
};

// The phone's do-not-disturb state.
struct PhoneDnd
{
    bool access = false;
    QString filter = QStringLiteral("unknown");  // all, priority, alarms, none or unknown

    static PhoneDnd decode(const QJsonObject &json);
    bool operator==(const PhoneDnd &) const = default;
};

// What the companion app may do on the phone.
struct BridgePermissions
{
    bool sms = true;
    bool contacts = true;
    bool callLog = true;
    bool phone = true;
    bool notifications = true;
    bool dndAccess = false;
    bool defaultSms = false;

    // Every key false when missing.
    static BridgePermissions decode(const QJsonObject &json);
    QVariantMap toVariantMap() const;
    bool operator==(const BridgePermissions &) const = default;
};
