#pragma once

#include "platform/actions/ShortcutActions.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

// The automation actions as methods of dev.bremmarod.quorvanta.Actions on the session bus.
// Each call is answered when its action has finished.
class ActionsService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dev.bremmarod.quorvanta.Actions")

public:
    explicit ActionsService(ShortcutActions actions, QObject *parent = nullptr);

    // Exports the object; the bus name is claimed by the single-instance owner.
    bool registerOn(QDBusConnection bus);

public slots:
    Q_SCRIPTABLE void RingPhone();
    Q_SCRIPTABLE bool SendSms(const QString &recipient, const QString &body);
    Q_SCRIPTABLE int PhoneBattery(QString &dialog);
    Q_SCRIPTABLE bool PushClipboard(QString &message);

private:
    QCoro::Task<> answerRing(QDBusMessage call, QDBusConnection bus);
    QCoro::Task<> answerSms(QDBusMessage call, QDBusConnection bus, QString recipient, QString body);
    QCoro::Task<> answerBattery(QDBusMessage call, QDBusConnection bus);
    QCoro::Task<> answerPush(QDBusMessage call, QDBusConnection bus);

    ShortcutActions m_actions;
};
