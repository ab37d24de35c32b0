/*
 * Tests the model behind the devices page without any QML: which face it shows, which phone counts
 * as connected, and when it starts the preview and the bridge. A poll changes the device manager,
 * the page reacts to it, and what it starts changes the current serial of the store or the bridge.
 * The fixture listens to those two signals and writes each change into storeCalls or bridgeCalls.
 * Tests compare these lists and clear them between steps, so that each step sees its own calls.
 */
#include "adb/DeviceManager.h"
#include "support/DevicePoll.h"
#include "home/DevicesPage.h"

#include "../bridge/BridgeTestBench.h"

#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

using Face = DevicesPage::Face;
using Transport = PhoneSimulator::Transport;

// Two transports that some tests give to the same simulated phone, as if it were plugged in and on
// Wi-Fi at once.
const QString usbSerial = QStringLiteral("R58M");
const QString wifiSerial = QStringLiteral("192.168.0.5:5555");

// The page with the real preview store and bridge; what it starts shows in their serials,
// each change written down as a call.
class DevicesPageTest : public ::testing::Test, public BridgeTestBench
{
protected:
    DevicesPageTest()
    {
        // ro.serialno becomes the phone's id, so transports that report the same value are merged
        // into one phone.
        simulator.setProperties(QStringLiteral("galaxy"), {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                                           {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                                           {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        simulator.setProperties(QStringLiteral("pixel"), {{QStringLiteral("ro.serialno"), QStringLiteral("HW-PIXEL")},
                                                          {QStringLiteral("ro.product.model"), QStringLiteral("Pixel 8")},
                                                          {QStringLiteral("ro.product.manufacturer"), QStringLiteral("Google")}});
        // Connected before the page gets the store and the bridge, so that anything started while
        // wiring them up is recorded too. The serial is empty after a stop, so it is read only
        // while the store runs.
        QObject::connect(&store, &DeviceScreenStore::currentSerialChanged, [this] {
            storeCalls.append(store.isRunning() ? QStringLiteral("start ") + *store.currentSerial() : QStringLiteral("stop"));
        });
        QObject::connect(&bridge(), &BridgeManager::currentSerialChanged, [this] {
            bridgeCalls.append(QStringLiteral("connect ") + bridge().currentSerial().value_or(QString()));
        });
        page.setForceWelcome(false);
        page.setScreenStore(&store);
        page.setBridge(&bridge());
        // Set last, so the page already has its store and bridge when the first phones reach it.
        page.setDeviceManager(&devices);
    }

    // One poll, then the profiles of the ready transports (the phones' ids change with them).
    void poll(const QList<Transport> &transports)
    {
        simulator.setTransports(transports);
        pollDevices(devices);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Only transports in the Device state are waited for. An unauthorized phone cannot be
            // asked for its properties, so waiting for its profile would run into the timeout. An
            // empty list passes at once.
            for (const AdbDevice &device : devices.devices())
                if (device.state == AdbDevice::ConnectionState::Device && !devices.profiles().contains(device.serial))
                    return false;
            return true;
        }, 10000));
    }

    DeviceManager devices;
    DeviceScreenStore store;
    QStringList storeCalls;
    QStringList bridgeCalls;
    // Declared after the manager and the store, so it is destroyed before the objects it points
    // to.
    DevicesPage page;
};

TEST_F(DevicesPageTest, FaceFollowsPollingAndTheWelcomeArgument)
{
    // Before the first poll: welcome, searching.
    EXPECT_EQ(page.face(), Face::Welcome);
    EXPECT_TRUE(page.isSearching());

    poll({});
    EXPECT_EQ(page.face(), Face::Welcome);
    // The face is the same as before the poll; what changes is that an empty answer ends the
    // search.
    EXPECT_FALSE(page.isSearching());

    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    EXPECT_EQ(page.face(), Face::Sections);

    // A failure shows the error face although phones were listed before it.
    simulator.setFault(QStringLiteral("devices"), 1, QString(), QStringLiteral("adb: server closed\n"));
    // Polled directly, since the simulator keeps its transports and this poll is meant to fail.
    pollDevices(devices);
    EXPECT_EQ(page.face(), Face::Failure);
    EXPECT_EQ(page.failureMessage(), QStringLiteral("adb 오류(코드 1): adb: server closed"));

    // --welcome wins over everything, and never searches.
    page.setForceWelcome(true);
    EXPECT_EQ(page.face(), Face::Welcome);
    EXPECT_FALSE(page.isSearching());
    page.setForceWelcome(false);

    // Retry polls once; the face leaves the error as soon as a poll loads.
    simulator.clearFaults();
    // The phone is still among the simulator's transports, so a successful poll leads back to the
    // sections and not to the welcome.
    page.retry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.face() == Face::Sections; }, 10000));
}

TEST_F(DevicesPageTest, TheFirstReadyPhoneIsConnectedAndTheOthersAreListed)
{
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}},
          {QStringLiteral("P8"), QStringLiteral("device"), QStringLiteral("pixel"), {}}});
    ASSERT_TRUE(page.hasConnectedPhone());
    // The expected phone is taken from the manager's own order, so the test does not depend on
    // which of the two comes first.
    const PhysicalDevice first = devices.physicalDevices().first();
    EXPECT_EQ(page.connectedId(), first.id);
    EXPECT_EQ(page.connectedSerial(), first.primaryTransport().serial);
    EXPECT_EQ(page.connectionText(), QStringLiteral("USB"));
    OtherDevicesModel *others = page.otherDevices();
    ASSERT_EQ(others->rowCount(), 1);
    const QModelIndex row = others->index(0);
    EXPECT_NE(others->data(row, OtherDevicesModel::IdRole).toString(), page.connectedId());
    // Being listed among the others says nothing about the state: this phone is ready too, and its
    // badge says so.
    EXPECT_EQ(others->data(row, OtherDevicesModel::BadgeTextRole).toString(), QStringLiteral("연결됨"));
}

TEST_F(DevicesPageTest, AnUnauthorizedPhoneAloneIsOnlyListed)
{
    poll({{usbSerial, QStringLiteral("unauthorized"), QStringLiteral("galaxy"), {}}});
    EXPECT_EQ(page.face(), Face::Sections);
    EXPECT_FALSE(page.hasConnectedPhone());
    OtherDevicesModel *others = page.otherDevices();
    ASSERT_EQ(others->rowCount(), 1);
    const QModelIndex row = others->index(0);
    EXPECT_EQ(others->data(row, OtherDevicesModel::BadgeTextRole).toString(), QStringLiteral("인증 필요"));
    // Without authorization there is no profile and so no model name; the serial stands in as the
    // title.
    EXPECT_EQ(others->data(row, OtherDevicesModel::TitleRole).toString(), usbSerial);
}

TEST_F(DevicesPageTest, ThePhoneTaskRunsOnceForEachPhoneId)
{
    page.setActive(true);
    // Being active is not enough, as there is no phone yet.
    EXPECT_FALSE(store.isRunning());

    // USB and Wi-Fi of one phone: the Wi-Fi transport is its primary one.
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}},
          {wifiSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    ASSERT_EQ(page.connectedId(), QStringLiteral("HW-GALAXY"));
    // Comparing the whole list also proves that two transports of one phone led to a single start,
    // not one each.
    EXPECT_EQ(storeCalls, QStringList{QStringLiteral("start ") + wifiSerial});
    EXPECT_EQ(bridgeCalls, QStringList{QStringLiteral("connect ") + wifiSerial});
    storeCalls.clear();
    bridgeCalls.clear();

    // The Wi-Fi transport goes, the phone's id stays: the preview keeps its serial.
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    // The page itself moves to the USB serial, but the task depends on the id HW-GALAXY, which has
    // not changed, so nothing is started again.
    EXPECT_EQ(page.connectedSerial(), usbSerial);
    EXPECT_TRUE(storeCalls.isEmpty());
    EXPECT_TRUE(bridgeCalls.isEmpty());

    // The phone goes: the preview stops; the bridge is left alone.
    poll({});
    EXPECT_EQ(storeCalls, QStringList{QStringLiteral("stop")});
    EXPECT_TRUE(bridgeCalls.isEmpty());
    storeCalls.clear();

    // Leaving the page stops the preview; coming back starts it again for the phone.
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    // Drops the start caused by the phone's return, so that the next check sees the stop alone.
    storeCalls.clear();
    page.setActive(false);
    EXPECT_EQ(storeCalls, QStringList{QStringLiteral("stop")});
    page.setActive(true);
    EXPECT_EQ(storeCalls.last(), QStringLiteral("start ") + usbSerial);
}

TEST_F(DevicesPageTest, AnInactivePageStartsNothing)
{
    // setActive(true) is never called here, so even a ready phone must not start the preview or
    // the bridge.
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    EXPECT_TRUE(storeCalls.isEmpty());
    EXPECT_TRUE(bridgeCalls.isEmpty());
}

TEST_F(DevicesPageTest, WithTheWelcomeArgumentTheTaskStillStartsThePhone)
{
    // The forced welcome changes the face alone: the connected phone and its task do not depend on
    // what is shown.
    page.setForceWelcome(true);
    page.setActive(true);
    poll({{usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"), {}}});
    EXPECT_EQ(page.face(), Face::Welcome);
    EXPECT_TRUE(page.hasConnectedPhone());
    EXPECT_EQ(storeCalls.last(), QStringLiteral("start ") + usbSerial);
    EXPECT_EQ(bridgeCalls.last(), QStringLiteral("connect ") + usbSerial);
}

TEST_F(DevicesPageTest, BatteryChipTakesTheBridgeValue)
{
    // An invalid QVariant is what QML's undefined becomes, and a nullptr stands for null. Both
    // mean that the battery level is not known yet, so the chip shows a waiting text or is dimmed
    // instead of a percentage.
    EXPECT_EQ(page.batteryChip(QVariant()).value(QStringLiteral("dimmed")).toBool(), true);
    EXPECT_EQ(page.batteryChip(QVariant::fromValue(nullptr)).value(QStringLiteral("text")).toString(),
              QStringLiteral("배터리 확인 중"));
    EXPECT_EQ(page.batteryChip(QVariant(qint64(12))).value(QStringLiteral("text")).toString(), QStringLiteral("12%"));
}

} // namespace

