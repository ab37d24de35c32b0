#pragma once

#include "notifications/NotificationGroupsModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

class BridgeManager;
class NotificationFilter;

// What the notifications page shows and does: the bridge's notifications grouped by app through
// the filter, and the actions of the cards, rows, toolbar and do-not-disturb bar.
class NotificationsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *bridge READ bridgeObject WRITE setBridgeObject NOTIFY bridgeChanged)
    Q_PROPERTY(NotificationGroupsModel *groups READ groups CONSTANT)
    // The phone holds notifications, shown or not.
    Q_PROPERTY(bool hasNotifications READ hasNotifications NOTIFY notificationsChanged)
    Q_PROPERTY(QStringList muteKeywords READ muteKeywords NOTIFY muteKeywordsChanged)

public:
    explicit NotificationsController(QObject *parent = nullptr);

    // The shared filter unless a test sets its own.
    void setFilter(NotificationFilter &filter);
    NotificationGroupsModel *groups() { return &m_groups; }
    bool hasNotifications() const;
    QStringList muteKeywords() const;

    // Each answers true when the phone did it.
    Q_INVOKABLE QCoro::QmlTask dismiss(const QString &key);
    Q_INVOKABLE QCoro::QmlTask reply(const QString &key, const QString &text);
    Q_INVOKABLE QCoro::QmlTask openOnPhone(const QString &key);
    Q_INVOKABLE QCoro::QmlTask dismissAll();
    // Every clearable notification of the app's card, collapsed ones included; those the filter
    // hides (snoozed, muted) stay on the phone.
    Q_INVOKABLE void dismissApp(const QString &package);
    Q_INVOKABLE void setDnd(const QString &filter);
    Q_INVOKABLE void refresh();
    // When the page appears: the permissions first, then the list.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void openCompanionApp();
    Q_INVOKABLE void snooze(const QString &key, int minutes);
    Q_INVOKABLE void block(const QString &package);
    Q_INVOKABLE void addMuteKeyword(const QString &text);
    Q_INVOKABLE void removeMuteKeyword(const QString &keyword);
    // The text with tabs and spaces trimmed (line breaks stay), as a keyword is stored.
    Q_INVOKABLE static QString trimmedKeyword(const QString &text);

signals:
    void bridgeChanged();
    void notificationsChanged();
    void muteKeywordsChanged();

private:
    QObject *bridgeObject() const;
    void setBridgeObject(QObject *bridge);
    void rebuild();
    QCoro::Task<bool> dismissNow(QString key);
    QCoro::Task<> appearNow();
    std::optional<BridgeNotification> notification(const QString &key) const;

    QPointer<BridgeManager> m_bridge;
    NotificationFilter *m_filter;
    NotificationGroupsModel m_groups;
    QList<QMetaObject::Connection> m_filterConnections;
};
