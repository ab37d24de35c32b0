/*
 * Checks how transports become physical phones: which serials count as wireless, how profiles join
 * transports, which state and primary transport the phone then reports, and how its name is put
 * together. Everything is built by hand from small helpers, so no adb, real or simulated, is
 * involved.
 */
#include "adb/PhysicalDevice.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

using State = AdbDevice::ConnectionState;
using Kind = PhysicalDevice::ConnectionKind;

AdbDevice transport(const QString &serial, State state = State::Device)
{
    // The fields the listing may add, such as the model, stay unset, so grouping has only the
    // serial and the profiles to go by.
    return {serial, state, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

DeviceProfile profileWithSerial(const QString &hardwareSerial)
{
    return {hardwareSerial, QStringLiteral("samsung"), std::nullopt, QStringLiteral("SM-G991B"), QStringLiteral("14"),
            34, std::nullopt};
}

const QString usb = QStringLiteral("R58M");
const QString wifi = QStringLiteral("192.168.1.5:5555");

TEST(PhysicalDeviceTest, WirelessSerials)
{
    // An address needs a dot in the host and a number as port, so "phone:5555" and the bracketed
    // IPv6 form do not count. The port is read as a signed number, which is why "+5555" passes.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("adb-R58M-xyz._adb-tls-connect._tcp"), true},
        {QStringLiteral("adb-R58M._tcp"), true},
        {QStringLiteral("192.168.1.5:5555"), true},
        {QStringLiteral("phone.local:5555"), true},
        {QStringLiteral("R58M123"), false},
        {QStringLiteral("[fe80::1]:5555"), false},
        {QStringLiteral("phone:5555"), false},
        {QStringLiteral("192.168.1.5:adb"), false},
        {QStringLiteral("192.168.1.5:"), false},
        {QStringLiteral("192.168.1.5:+5555"), true},
    };
    for (const auto &[serial, wireless] : cases)
        EXPECT_EQ(isWirelessSerial(serial), wireless) << qPrintable(serial);
}

TEST(PhysicalDeviceTest, GroupsTransportsOfOnePhone)
{
    // The wireless transport comes first on purpose: the group keeps this order, and the first
    // ready transport becomes the primary one.
    const QList<AdbDevice> devices{transport(wifi), transport(usb)};
    const QHash<QString, DeviceProfile> profiles{{usb, profileWithSerial(usb)}, {wifi, profileWithSerial(usb)}};

    const QList<PhysicalDevice> phones = PhysicalDevice::group(devices, profiles);
    ASSERT_EQ(phones.size(), 1);
    EXPECT_EQ(phones[0].id, usb);
    EXPECT_EQ(phones[0].transports, devices);
    EXPECT_EQ(phones[0].connectionKind(), Kind::Mixed);
    EXPECT_EQ(phones[0].primaryTransport().serial, wifi);
    EXPECT_EQ(phones[0].profile, profileWithSerial(usb));

    // Without its profile the wireless transport cannot be tied to R58M, so it becomes a phone of
    // its own under its own serial.
    const QList<PhysicalDevice> unprofiledWifi = PhysicalDevice::group(devices, {{usb, profileWithSerial(usb)}});
    ASSERT_EQ(unprofiledWifi.size(), 2);
    EXPECT_EQ(unprofiledWifi[0].id, wifi);
    EXPECT_EQ(unprofiledWifi[0].connectionKind(), Kind::Wifi);
    EXPECT_FALSE(unprofiledWifi[0].profile.has_value());
    EXPECT_EQ(unprofiledWifi[1].id, usb);
    EXPECT_EQ(unprofiledWifi[1].connectionKind(), Kind::Usb);
}

TEST(PhysicalDeviceTest, ReadinessAndPrimaryTransport)
{
    // The USB transport has no profile, but its serial equals the hardware serial in the wireless
    // one's profile, and that joins them. One ready transport is enough to make the phone ready.
    const QList<AdbDevice> devices{transport(wifi), transport(usb, State::Unauthorized)};
    const auto phones = PhysicalDevice::group(devices, {{wifi, profileWithSerial(usb)}});
    ASSERT_EQ(phones.size(), 1);
    EXPECT_EQ(phones[0].state(), State::Device);
    EXPECT_TRUE(phones[0].isReady());
    EXPECT_EQ(phones[0].primaryTransport().serial, wifi);

    // With no ready transport the primary one falls back to the one there is, so callers still get
    // a serial.
    const PhysicalDevice offline{usb, std::nullopt, {transport(usb, State::Offline)}};
    EXPECT_FALSE(offline.isReady());
    EXPECT_EQ(offline.state(), State::Offline);
    EXPECT_EQ(offline.primaryTransport().serial, usb);

    // The offline first transport is passed over, and of the two ready ones the earlier is taken.
    const PhysicalDevice readyUsbFirst{usb, std::nullopt,
                                       {transport(wifi, State::Offline), transport(usb), transport(QStringLiteral("B"))}};
    EXPECT_EQ(readyUsbFirst.primaryTransport().serial, usb);
}

TEST(PhysicalDeviceTest, DisplayNames)
{
    // The brand is not repeated when the name already begins with it in any case.
    EXPECT_EQ(PhysicalDevice::displayName(QStringLiteral("Samsung"), QStringLiteral("SAMSUNG Galaxy")),
              QStringLiteral("SAMSUNG Galaxy"));
    EXPECT_EQ(PhysicalDevice::displayName(QString(), QStringLiteral("Pixel 7")), QStringLiteral("Pixel 7"));
    EXPECT_EQ(PhysicalDevice::displayName(QStringLiteral("Samsung"), QStringLiteral("Galaxy S21")),
              QStringLiteral("Samsung Galaxy S21"));

    // With no profile, the model from the listing is used; SM_G991B is matched to the catalogue's
    // SM-G991B, which supplies both brand and name.
    const PhysicalDevice unprofiled{usb, std::nullopt, {AdbDevice{usb, State::Device, QStringLiteral("SM_G991B"), {}, {}, {}}}};
    EXPECT_EQ(unprofiled.brandAndName(), (BrandAndName{QStringLiteral("Samsung"), QStringLiteral("Galaxy S21 5G")}));
}

} // namespace
