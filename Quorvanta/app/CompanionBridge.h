/*
 * Declares the adapter between the shell and the manager; short forwards are inline, while those
 * that await or convert are defined apart.
 */
#pragma once

#include "app/PhoneBridge.h"
#include "bridge/BridgeManager.h"

#include <memory>

// The shell's view of the companion bridge: the real BridgeManager, which it owns.
class CompanionBridge : public PhoneBridge
{
    Q_OBJECT

public:
    // The manager must not be null: the constructor connects to it and the methods dereference it
    // unchecked.
    explicit CompanionBridge(std::unique_ptr<BridgeManager> manager, QObject *parent = nullptr);

    // The reference is valid only while this bridge lives.
    BridgeManager &manager() { return *m_manager; }

    // Asks the manager directly, so the answer does not wait for a stateChanged signal.
    bool isConnected() const override { return m_manager->isConnected(); }
    // The caller gets a borrowed pointer; ownership stays here.
    QObject *model() override { return m_manager.get(); }
    std::optional<int> battery() const override;
    void ensure(const QString &serial) override { m_manager->ensure(serial); }
    void deviceGone() override { m_manager->deviceGone(); }
    void setSystemNotifier(SystemNotifier *notifier) override { m_manager->setSystemNotifier(notifier); }
    QCoro::Task<ClipboardPush::Outcome> pushMacClipboard() override;
    QCoro::Task<> pushClipboardAndSay() override;
    QCoro::Task<> replyToNotification(QString key, QString text) override;
    QCoro::Task<> ringPhone() override;
    QCoro::Task<bool> sendSms(QString address, QString body) override;

private:
    std::unique_ptr<BridgeManager> m_manager;
    bool m_connected = false;
};
