#pragma once

#include "app/PhoneBridge.h"
#include "messages/ScheduleSender.h"

#include <QPointer>

// Scheduled messages go out through the shell's bridge to the phone.
class BridgeScheduleSender : public ScheduleSender
{
    Q_OBJECT

public:
    explicit BridgeScheduleSender(PhoneBridge &bridge, QObject *parent = nullptr);

    bool isConnected() const override;
    QCoro::Task<bool> sendSms(QString address, QString body) override;

private:
    QPointer<PhoneBridge> m_bridge;
};
