#pragma once

#include "bridge/ClipboardPush.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class SystemNotifier;

// What the application shell uses of the companion bridge to the phone.
class PhoneBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application delegate")
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
    // The object whose properties the screens read (call, toast, lists).
    Q_PROPERTY(QObject *model READ model CONSTANT)

public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;
    virtual QObject *model() { return this; }
    // The battery percentage the phone last reported.
    virtual std::optional<int> battery() const = 0;

    // Keeps the bridge pointed at this phone; returns at once.
    virtual void ensure(const QString &serial) = 0;
    // No phone is ready: forget the wanted phone and disconnect.
    virtual void deviceGone() = 0;
    virtual void setSystemNotifier(SystemNotifier *notifier) = 0;

    // The computer's clipboard to the phone, as the user asked for it.
    virtual QCoro::Task<ClipboardPush::Outcome> pushMacClipboard() = 0;
    // The same, and a toast over the main window says what became of it.
    virtual QCoro::Task<> pushClipboardAndSay() = 0;
    virtual QCoro::Task<> replyToNotification(QString key, QString text) = 0;
    virtual QCoro::Task<> ringPhone() = 0;
    virtual QCoro::Task<bool> sendSms(QString address, QString body) = 0;

signals:
    void connectedChanged();
};
