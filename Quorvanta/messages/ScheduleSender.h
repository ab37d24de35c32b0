#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

// What the scheduled-message runner needs of the link to the phone.
class ScheduleSender : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isConnected() const = 0;
    // True only when the phone said it sent the SMS.
    virtual QCoro::Task<bool> sendSms(QString address, QString body) = 0;

signals:
    void connectedChanged();
};
