/*
 * Checks which serial DeviceManagerPhoneFinder serves for a given list of adb transports. Each
 * case loads its transports into one shared simulator, polls a new DeviceManager and asks the
 * finder.
 */
#include "adb/DeviceManager.h"
#include "support/DevicePoll.h"
#include "app/DeviceManagerPhoneFinder.h"

#include "PhoneSimulator.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

using Transport = PhoneSimulator::Transport;

std::optional<QString> servedSerialFor(PhoneSimulator &simulator, const QList<Transport> &transports)
{
    simulator.setTransports(transports);
    // New for each call, so no device found in an earlier case is carried over. The poll has to
    // come before the question, as it is what fills the manager.
    DeviceManager deviceManager;
    pollDevices(deviceManager);
    return DeviceManagerPhoneFinder(deviceManager).servedSerial();
}

TEST(DeviceManagerPhoneFinderTest, ServesTheFirstReadyPhoneThroughItsPreferredTransport)
{
    PhoneSimulator simulator;
    // The names pixel and galaxy return as the third field of the transports below. Two transports
    // with the same name thus share a hardware serial and count as one phone.
    simulator.setProperties(QStringLiteral("pixel"), {{QStringLiteral("ro.serialno"), QStringLiteral("HW-PIXEL")}});
    simulator.setProperties(QStringLiteral("galaxy"), {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")}});

    struct Case
    {
        const char *name;
        QList<Transport> transports;
        std::optional<QString> served;
    };
    // Wi-Fi wins over USB within one phone even when listed second. Between two phones the first
    // ready one wins, and AAA is passed over as unauthorized.
    const QList<Case> cases = {
        {"no phone", {}, std::nullopt},
        {"only unauthorized or offline",
         {{QStringLiteral("R58M1"), QStringLiteral("unauthorized"), {}, {}},
          {QStringLiteral("R58M2"), QStringLiteral("offline"), {}, {}}},
         std::nullopt},
        {"USB and Wi-Fi of one phone",
         {{QStringLiteral("PIXELUSB"), QStringLiteral("device"), QStringLiteral("pixel"), {}},
          {QStringLiteral("192.168.0.12:40123"), QStringLiteral("device"), QStringLiteral("pixel"), {}}},
         QStringLiteral("192.168.0.12:40123")},
        {"two ready phones",
         {{QStringLiteral("GALAXY1"), QStringLiteral("device"), QStringLiteral("galaxy"), {}},
          {QStringLiteral("PIXELUSB"), QStringLiteral("device"), QStringLiteral("pixel"), {}}},
         QStringLiteral("GALAXY1")},
        {"a ready phone after an unauthorized one",
         {{QStringLiteral("AAA"), QStringLiteral("unauthorized"), {}, {}},
          {QStringLiteral("PIXELUSB"), QStringLiteral("device"), QStringLiteral("pixel"), {}}},
         QStringLiteral("PIXELUSB")},
    };
    for (const Case &entry : cases)
        EXPECT_EQ(servedSerialFor(simulator, entry.transports), entry.served) << entry.name;
}

} // namespace
