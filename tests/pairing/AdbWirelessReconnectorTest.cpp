/*
 * Runs one coordinator pass with the real reconnector, while fakes stand in for the bridge,
 * clipboard, photos and phone list. The endpoint goes from the defaults store through the
 * reconnector into an adb call, and the test reads the outcome back from the simulator's recorded
 * invocations and adb's own device list.
 */
#include "../app/AppFakes.h"

#include "adb/ADBManager.h"
#include "app/AdbWirelessReconnector.h"
#include "app/Coordinator.h"
#include "platform/UserDefaults.h"

#include "PhoneSimulator.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The coordinator with the real reconnector: a remembered phone is dialled with "adb connect"
// when no phone is ready, and the pass ends as soon as adb has answered.
TEST(AdbWirelessReconnectorTest, CoordinatorReconnectsTheRememberedPhone)
{
    PhoneSimulator simulator;
    simulator.setReachable(QStringLiteral("192.168.0.5:41000"), QStringLiteral("galaxy"));
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    AdbWirelessReconnector reconnector(ADBManager::shared(), defaults);
    EXPECT_EQ(reconnector.lastEndpoint(), std::nullopt);

    CallLog log;
    FakePhones phones;
    FakeBridge bridge(log);
    FakeClipboardSync sync(log);
    FakePhotoImporter importer(log);
    Coordinator::Timing timing;
    timing.reconnectLimit = 8s;
    Coordinator coordinator({phones, bridge, [&]() -> ClipboardSyncService & { return sync; }, importer, reconnector,
                             defaults},
                            timing);

    // Stored after the reconnector was built and had reported no endpoint, so the pass can succeed
    // only if the reconnector reads the defaults again.
    defaults.set(QStringLiteral("lastWirelessEndpoint"), QStringLiteral("192.168.0.5:41000"));
    QElapsedTimer elapsed;
    elapsed.start();
    QCoro::waitFor(coordinator.runPass());
    // Half of the 8 s reconnect limit: a pass that sat out the limit would take 8000 ms and fail
    // here.
    EXPECT_LT(elapsed.elapsed(), 4000);

    QStringList connects;
    for (const auto &invocation : simulator.invocations()) {
        if (invocation.argv.value(0) == QStringLiteral("connect"))
            connects.append(invocation.argv.join(u' '));
    }
    EXPECT_EQ(connects, QStringList{QStringLiteral("connect 192.168.0.5:41000")});
    const auto listed = QCoro::waitFor(ADBManager::shared().run({QStringLiteral("devices")}));
    ASSERT_TRUE(listed.has_value());
    EXPECT_TRUE(listed->stdoutText.contains(QStringLiteral("192.168.0.5:41000\tdevice")));
}

} // namespace
