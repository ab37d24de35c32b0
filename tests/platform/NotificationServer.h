#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The notification-server fixture seen from a test: the Notify calls it recorded and the
// answers (action clicks, typed replies) it can be told to send.
class NotificationServer
{
public:
    struct NotifyCall
    {
        uint replacesId = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    NotificationServer();

    QDBusConnection bus() const { return m_bus; }
    void clearCalls();
    QList<NotifyCall> notifyCalls();
    // Waits until at least count Notify calls were recorded.
    QList<NotifyCall> waitForNotifyCalls(int count);

    // What GetCapabilities answers from now on; the fixture starts with body, actions,
    // inline-reply and persistence.
    void setCapabilities(const QStringList &capabilities);

    // The id of the newest notification the server created.
    uint lastId();

    void invokeAction(uint id, const QString &action);
    // The token a server hands out just before an action, for the window the action raises.
    void activationToken(uint id, const QString &token);
    void reply(uint id, const QString &text);

private:
    void mock(const QString &method, const QVariantList &arguments);

    QDBusConnection m_bus;
};
