#pragma once

#include "app/PhoneBridge.h"

// Stands in for the companion bridge until it is built: never connected, knows no battery,
// and every phone action ends without effect (a text message is reported as not sent).
class AbsentBridge : public PhoneBridge
{
    Q_OBJECT

public:
    using PhoneBridge::PhoneBridge;

    bool isConnected() const override { return false; }
    std::optional<int> battery() const override { return std::nullopt; }
    void ensure(const QString &) override {}
    void deviceGone() override {}
    void setSystemNotifier(SystemNotifier *) override {}
    QCoro::Task<> pushMacClipboard() override { co_return; }
    QCoro::Task<> replyToNotification(QString, QString) override { co_return; }
    QCoro::Task<> ringPhone() override { co_return; }
    QCoro::Task<bool> sendSms(QString, QString) override { co_return false; }
};
