#pragma once

#include "messages/ScheduledMessage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

// The stored form of the scheduled-message queue: a compact UTF-8 JSON array, one object per
// message in queue order; "fireDate" counts seconds since 2001-01-01 00:00:00 UTC.
namespace ScheduleFormat {

QByteArray encode(const QList<ScheduledMessage> &messages);
// The whole array or why it cannot be read: one bad object makes all of it unreadable.
tl::expected<QList<ScheduledMessage>, QString> decode(const QByteArray &bytes);

} // namespace ScheduleFormat
