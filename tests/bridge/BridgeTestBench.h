#pragma once

#include "CompanionSimulator.h"
#include "MemoryTokenStore.h"
#include "PhoneSimulator.h"
#include "adb/ADBManager.h"
#include "bridge/BridgeManager.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>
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

    BridgeTestBench() : defaults(folder.filePath(QStringLiteral("defaults.json")))
    {
        // A received one-time code must not be typed into whatever window has the focus.
        defaults.set(QStringLiteral("otpAutofill"), false);
    }

    BridgeManager &bridge()
    {
        if (!m_bridge) {
            auto tokenStore = std::make_unique<MemoryTokenStore>(keyringCode, keyringLocked);
            store = tokenStore.get();
            m_bridge = std::make_unique<BridgeManager>(
                BridgeManager::Services{ADBManager::shared(), std::move(tokenStore), defaults}, timing);
            QObject::connect(m_bridge.get(), &BridgeManager::stateChanged, m_bridge.get(),
                             [this] { m_states.append({m_bridge->state(), m_bridge->failureMessage()}); });
        }
        return *m_bridge;
    }

    // The bridge goes away as at the end of the application.
    void destroyBridge() { m_bridge.reset(); }

    template<typename Predicate>
    static bool waitUntil(Predicate predicate, int milliseconds = 15000)
    {
        return QTest::qWaitFor(predicate, milliseconds);
    }

    // Waits for the next time the bridge enters the state after the last state waited for (a
    // state may pass quickly: the event loop can run through several before a check).
    bool waitForState(BridgeManager::State state, int milliseconds = 15000)
    {
        bridge();
        const auto found = [&] {
            for (qsizetype index = m_statesWaitedFor; index < m_states.size(); ++index) {
                if (m_states[index].first == state)
                    return index;
            }
            return qsizetype(-1);
        };
        if (!waitUntil([&] { return found() >= 0; }, milliseconds))
            return false;
        m_lastFailureMessage = m_states[found()].second;
        m_statesWaitedFor = found() + 1;
        return true;
    }

    // Runs `start` (which asks the bridge for a phone) and waits until the bridge is connected and
    // its first refresh is done.
    template<typename Start>
    bool connectAndWaitForRefresh(Start start)
    {
        QSignalSpy refreshed(&bridge(), &BridgeManager::refreshFinished);
        start();
        return waitForState(BridgeManager::State::Connected) && (refreshed.count() > 0 || refreshed.wait(10000));
    }

    // The failure message of the state last waited for.
    QString waitedFailureMessage() const { return m_lastFailureMessage; }

    PhoneSimulator simulator;
    // The bridge's waits, read when it is made; a test that times nothing out may keep the product's.
    BridgeTiming timing = fastTiming();
    QTemporaryDir folder;
    UserDefaults defaults;
    MemoryTokenStore *store = nullptr;
    // What the keyring holds when the bridge is made.
    std::optional<QString> keyringCode;
    // The keyring answers only after store->unlock().
    bool keyringLocked = false;

private:
    QList<QPair<BridgeManager::State, QString>> m_states;
    qsizetype m_statesWaitedFor = 0;
    QString m_lastFailureMessage;
    std::unique_ptr<BridgeManager> m_bridge;
};
