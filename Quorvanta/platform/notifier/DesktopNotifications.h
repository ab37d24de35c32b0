#pragma once

#include "platform/notifier/DesktopNotification.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QQueue>

#include <qcoro/qcorotask.h>

// Client of org.freedesktop.Notifications on the session bus. Notifications go out one
// at a time so that a replacement always finds the server id of the one it replaces.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    void show(DesktopNotification notification);
    // Shows a notification that is never replaced and returns once the server answered (or did
    // not in time): true when it took the notification.
    QCoro::Task<bool> showOnce(DesktopNotification notification);
    QCoro::Task<QStringList> capabilities();
    // The server answers its information request.
    QCoro::Task<bool> serverAnswers();

signals:
    void actionInvoked(const QString &identifier, const QString &action);
    void replied(const QString &identifier, const QString &text);
    void closed(const QString &identifier);

private slots:
    void onActivationToken(uint id, const QString &token);
    void onActionInvoked(uint id, const QString &action);
    void onNotificationReplied(uint id, const QString &text);
    void onNotificationClosed(uint id, uint reason);

private:
    QCoro::Task<> showQueued();
    QString identifierOf(uint id) const;

    QDBusConnection m_bus;
    QQueue<DesktopNotification> m_queue;
    bool m_showing = false;
    QHash<QString, uint> m_serverIds;
};
