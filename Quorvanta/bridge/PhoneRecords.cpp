/*
 * Decodes the phone's app, media, do-not-disturb and permission payloads into plain values. Only
 * an installed app can be refused, for want of a package name; the other records take defaults for
 * whatever is absent. Permissions also go the other way, into a map under the same keys they are
 * read from.
 */
#include "bridge/PhoneRecords.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

std::optional<InstalledApp> InstalledApp::decode(const QJsonObject &json)
{
    const auto package = string(json, QStringLiteral("package"));
    if (!package)
        return std::nullopt;
    const auto label = string(json, QStringLiteral("label"));
    // The package name replaces an absent label only; a label of nothing but spaces becomes empty.
    return InstalledApp{*package, label ? label->trimmed() : *package,
                        boolean(json, QStringLiteral("system")).value_or(false), string(json, QStringLiteral("icon"))};
}

NowPlaying NowPlaying::decode(const QJsonObject &json)
{
    NowPlaying playing;
    playing.hasSession = boolean(json, QStringLiteral("hasSession")).value_or(false);
    playing.playing = boolean(json, QStringLiteral("playing")).value_or(false);
    playing.title = string(json, QStringLiteral("title")).value_or(QString());
    playing.artist = string(json, QStringLiteral("artist")).value_or(QString());
    playing.album = string(json, QStringLiteral("album")).value_or(QString());
    playing.app = string(json, QStringLiteral("app")).value_or(QString());
    playing.art = string(json, QStringLiteral("art"));
    return playing;
}

PhoneDnd PhoneDnd::decode(const QJsonObject &json)
{
    // "unknown" matches the member's own default, so a missing filter equals a fresh value.
    return PhoneDnd{boolean(json, QStringLiteral("access")).value_or(false),
                    string(json, QStringLiteral("filter")).value_or(QStringLiteral("unknown"))};
}

BridgePermissions BridgePermissions::decode(const QJsonObject &json)
{
    // An absent permission counts as not granted, unlike in a default-constructed value, where sms
    // and four others start out true.
    const auto granted = [&json](const char *key) { return boolean(json, QLatin1String(key)).value_or(false); };
    // All seven are Booleans in member order, so a swapped pair would compile and silently
    // exchange two permissions.
    return BridgePermissions{granted("sms"),           granted("contacts"),  granted("callLog"),   granted("phone"),
                             granted("notifications"), granted("dndAccess"), granted("defaultSms")};
}

QVariantMap BridgePermissions::toVariantMap() const
{
    return {{QStringLiteral("sms"), sms},
            {QStringLiteral("contacts"), contacts},
            {QStringLiteral("callLog"), callLog},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("notifications"), notifications},
            {QStringLiteral("dndAccess"), dndAccess},
            {QStringLiteral("defaultSms"), defaultSms}};
}
