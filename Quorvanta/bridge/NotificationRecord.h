#pragma once

#include "platform/notifier/BridgeNotification.h"

#include <QJsonObject>

#include <optional>

// Reading and judging the phone's notifications.
namespace NotificationRecord {

// None without a string "key"; title and text go through cleanText.
std::optional<BridgeNotification> decode(const QJsonObject &json);
// Trimmed; "null", "nil" and "nilnil" mean empty; the first bracketed "입력" tag is removed.
QString cleanText(const std::optional<QString> &text);
// Not the companion itself or the system UI, and with a title or a text.
bool isDisplayable(const BridgeNotification &notification);

} // namespace NotificationRecord
