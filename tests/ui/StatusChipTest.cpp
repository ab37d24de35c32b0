#include "QuickScene.h"
#include "support/DevicePoll.h"

#include "PhoneSimulator.h"
#include "adb/DeviceManager.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

using Transport = PhoneSimulator::Transport;

class StatusChipTest : public ::testing::Test
{
protected:
    StatusChipTest()
    {
        simulator.setProperties("galaxy", {{"ro.serialno", "R58M"},
                                           {"ro.product.manufacturer", "samsung"},
                                           {"ro.product.model", "SM-S921N"},
                                           {"ro.product.marketname", "Galaxy S24"}});
        simulator.setProperties("pixel", {{"ro.serialno", "P8"},
                                          {"ro.product.manufacturer", "Google"},
                                          {"ro.product.model", "Pixel 8"}});
        chip = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nStatusChip { width: 240 }"),
                          {{QStringLiteral("deviceManager"), QVariant::fromValue(&manager)}});
    }

    void poll() { pollDevices(manager); }
    QString text() { return scene.find("statusText")->property("text").toString(); }
    QString symbol() { return scene.find("statusSymbol")->property("symbol").toString(); }

    PhoneSimulator simulator;
    DeviceManager manager;
    QuickScene scene{QSize(260, 60)};
    QQuickItem *chip = nullptr;
};

} // namespace

TEST_F(StatusChipTest, FollowsTheSimulatedPhones)
{
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(text(), "휴대폰 찾는 중…");
    EXPECT_EQ(scene.evaluate("Accessible.name").toString(), "연결 상태: 휴대폰 찾는 중…");

    simulator.setTransports({{"R58M", "unauthorized", "galaxy", {}}});
    poll();
    EXPECT_EQ(text(), "연결된 기기 없음");
    EXPECT_EQ(symbol(), "circle.fill");

    simulator.setTransports({{"R58M", "device", "galaxy", {}}, {"192.168.1.5:5555", "device", "galaxy", {}}});
    poll();
    EXPECT_EQ(text(), "Samsung Galaxy S24 연결됨");
    EXPECT_EQ(symbol(), "checkmark.circle.fill");

    simulator.setFault("devices", 1, "", "adb: server stopped");
    poll();
    EXPECT_EQ(text(), "연결 오류") << "even with transports of the earlier poll still listed";
    EXPECT_EQ(symbol(), "exclamationmark.triangle.fill");

    simulator.clearFaults();
    simulator.setTransports({{"R58M", "device", "galaxy", {}}, {"P8", "device", "pixel", {}}});
    poll();
    EXPECT_EQ(text(), "휴대폰 2대 연결됨");
}
