#pragma once

#include "CompanionSimulator.h"
#include "MemoryTokenStore.h"
#include "PhoneSimulator.h"
#include "adb/ADBManager.h"
#include "bridge/BridgeManager.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A bridge wired to simulated phones with short waits: requests time out after 1 s and the
// watchdog looks every 200 ms.
class BridgeTestBench
{
public:
    static BridgeTiming fastTiming()
    {
        using namespace std::chrono_literals;
        return BridgeTiming{1000ms, 200ms, 100ms};
    }

    BridgeTestBench() : defaults(folder.filePath(QStringLiteral("defaults.json"))) {}

    BridgeManager &bridge()
    {
        if (!m_bridge) {
            auto tokenStore = std::make_unique<MemoryTokenStore>();
            store = tokenStore.get();
            m_bridge = std::make_unique<BridgeManager>(
                BridgeManager::Services{ADBManager::shared(), std::move(tokenStore), defaults}, fastTiming());
        }
        return *m_bridge;
    }

    template<typename Predicate>
    static bool waitUntil(Predicate predicate, int milliseconds = 15000)
    {
        return QTest::qWaitFor(predicate, milliseconds);
    }

    bool waitForState(BridgeManager::State state, int milliseconds = 15000)
    {
        return waitUntil([&] { return bridge().state() == state; }, milliseconds);
    }

    PhoneSimulator simulator;
    QTemporaryDir folder;
    UserDefaults defaults;
    MemoryTokenStore *store = nullptr;

private:
    std::unique_ptr<BridgeManager> m_bridge;
};
