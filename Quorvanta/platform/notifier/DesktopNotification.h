#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// One notification as the freedesktop Notifications service takes it. The identifier is ours:
// showing another notification with the same identifier replaces the first.
struct DesktopNotification
{
    QString identifier;
    QString summary;
    QString body;
    // Pairs of action key and visible label.
    QStringList actions;
    QVariantMap hints;
};
