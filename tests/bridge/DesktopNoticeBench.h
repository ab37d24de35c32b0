#pragma once

#include "BridgeTestBench.h"
#include "NotificationServer.h"

#include "platform/notifier/SystemNotifier.h"

#include <gtest/gtest.h>

#include <memory>

// A bridge whose desktop notices go to the notification-server fixture.
class DesktopNoticeBench : public BridgeTestBench
{
protected:
    // The notifier learns what the server offers and then serves the bridge.
    void connectNotifier()
    {
        server.clearCalls();
        notifier = std::make_unique<SystemNotifier>(server.bus());
        QSignalSpy ready(notifier.get(), &SystemNotifier::ready);
        notifier->setUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, 5000));
        bridge().setSystemNotifier(notifier.get());
    }

    NotificationServer server;
    std::unique_ptr<SystemNotifier> notifier;
};
