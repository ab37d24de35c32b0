#pragma once

#include "platform/notifier/BridgeNotification.h"

#include <QList>
#include <QString>

class NotificationFilter;

// The shown notifications of one app, in the phone's order.
struct NotificationGroup
{
    QString package;
    QString appName;
    QString icon;
    QList<BridgeNotification> items;

    bool operator==(const NotificationGroup &) const = default;

    // The notifications the filter lets through, one group per app in order of first appearance,
    // then newest first by each group's first notification (ties keep their order).
    static QList<NotificationGroup> build(const QList<BridgeNotification> &notifications,
                                          const NotificationFilter &filter);
};
