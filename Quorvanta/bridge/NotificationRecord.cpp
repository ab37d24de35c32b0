/*
 * Turns one JSON object from the phone into a notification and judges whether it is worth showing.
 * Decoding insists on the key alone; each other field falls back to a default, so a malformed
 * value costs that field and not the record. The display test checks only for emptiness, so it
 * relies on title and text having been cleaned during decoding.
 */
#include "bridge/NotificationRecord.h"

#include "bridge/PayloadReader.h"

#include <QRegularExpression>

namespace NotificationRecord {

using namespace PayloadReader;

std::optional<BridgeNotification> decode(const QJsonObject &json)
{
    const auto key = string(json, QStringLiteral("key"));
    if (!key)
        return std::nullopt;
    BridgeNotification notification;
    notification.key = *key;
    notification.package = string(json, QStringLiteral("package")).value_or(QString());
    // Needs the package read first, since that stands in for a missing app name.
    notification.app = string(json, QStringLiteral("app")).value_or(notification.package);
    notification.title = cleanText(string(json, QStringLiteral("title")));
    notification.text = cleanText(string(json, QStringLiteral("text")));
    notification.postTime = dateMilliseconds(json, QStringLiteral("postTime")).value_or(0);
    notification.clearable = boolean(json, QStringLiteral("clearable")).value_or(false);
    notification.canReply = boolean(json, QStringLiteral("canReply")).value_or(false);
    notification.canActivate = boolean(json, QStringLiteral("canActivate")).value_or(false);
    notification.icon = string(json, QStringLiteral("icon"));
    return notification;
}

QString cleanText(const std::optional<QString> &text)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    // "null" and "nil" match in this exact case only, "nilnil" in any: "Null" stays as text,
    // "NilNil" becomes empty.
    if (trimmed == QLatin1String("null") || trimmed == QLatin1String("nil")
        || trimmed.toLower() == QLatin1String("nilnil"))
        return {};
    if (!trimmed.contains(QStringLiteral("입력")))
        return trimmed;
    static const QRegularExpression inputTag(QStringLiteral("\\[[^\\]]*입력[^\\]]*\\]"));
    const QRegularExpressionMatch match = inputTag.match(trimmed);
    if (!match.hasMatch())
        return trimmed;
    // "[입력] Hello" leaves " Hello", so the result is trimmed a second time.
    QString cleaned = trimmed;
    cleaned.remove(match.capturedStart(), match.capturedLength());
    return cleaned.trimmed();
}

bool isDisplayable(const BridgeNotification &notification)
{
    if (notification.package == QLatin1String("dev.bremmarod.quorvanta")
        || notification.package == QLatin1String("com.android.systemui"))
        return false;
    return !notification.title.isEmpty() || !notification.text.isEmpty();
}

} // namespace NotificationRecord
