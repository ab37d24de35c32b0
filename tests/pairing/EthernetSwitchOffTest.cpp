/*
 * Checks that the pairing controller, faced with two network interfaces in one subnet, switches
 * off the wired one through nmcli and leaves Wi-Fi connections up. A shell script placed on PATH
 * plays nmcli, and the interface list is passed in, so the machine's own network is not touched.
 * Each test goes through appear, prepare, confirm, switch off and disappear in that order, and
 * waits after the prepare and switch steps because their results arrive later.
 */
#include "adb/ADBManager.h"
#include "pairing/MdnsDiscovery.h"
#include "pairing/WirelessPairingController.h"
#include "platform/UserDefaults.h"

#include "../adb/Printers.h"
#include "PairingTestSupport.h"
#include "PhoneSimulator.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

NetworkInterfaces::Iface iface(const char *name, const char *address)
{
    return {QString::fromLatin1(name), qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address()),
            qToBigEndian(quint32(0xFFFFFF00)), QString::fromLatin1(address)};
}

// A stand-in for NetworkManager's nmcli on PATH: answers "device status" from a file and
// records every call.
class FakeNmcli
{
public:
    explicit FakeNmcli(const QString &deviceStatus)
        : m_previousPath(qgetenv("PATH"))
    {
        // Both files are closed when the constructor returns, which flushes them before a test can
        // run the script.
        QFile status(m_folder.filePath(QStringLiteral("status")));
        EXPECT_TRUE(status.open(QIODevice::WriteOnly));
        status.write(deviceStatus.toUtf8());
        QFile script(m_folder.filePath(QStringLiteral("nmcli")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // Every call is logged first, so calls the script then rejects with exit code 2 are
        // recorded too. "device status" may follow other options, while "connection down id" has
        // to come first. arg() fills in the %1 markers and leaves %s alone.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s\\n' \"$*\" >> '%1/calls'\n"
                                    "case \"$*\" in\n"
                                    "  *'device status'*) cat '%1/status' ;;\n"
                                    "  'connection down id '*) exit 0 ;;\n"
                                    "  *) exit 2 ;;\n"
                                    "esac\n")
                         .arg(m_folder.path())
                         .toUtf8());
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The folder goes in front so that a lookup by name finds this script before an installed
        // nmcli. The old entries stay because the script itself needs cat.
        qputenv("PATH", (m_folder.path() + u':').toUtf8() + m_previousPath);
    }
    ~FakeNmcli() { qputenv("PATH", m_previousPath); }

    // No file means that nmcli was not run, which gives an empty list. The arguments of a call are
    // joined by spaces, so the borders between them are lost.
    QStringList calls() const
    {
        QFile file(m_folder.filePath(QStringLiteral("calls")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previousPath;
};

class EthernetSwitchOffTest : public ::testing::Test
{
protected:
    // The interface list is captured by value because the controller calls the lambda after this
    // method has returned.
    std::unique_ptr<WirelessPairingController> makeController(QList<NetworkInterfaces::Iface> interfaces)
    {
        auto *manager = new PairingManager({ADBManager::shared(), clock, [] { return QList<MdnsService>(); }, defaults});
        return std::make_unique<WirelessPairingController>(
            WirelessPairingController::Dependencies{ADBManager::shared(), discovery,
                                                    [interfaces] { return interfaces; }},
            manager);
    }

    // Tests keep the controller in a local variable, so it is gone before these members it works
    // with. The folder must stand before the defaults, whose path is built from it.
    PhoneSimulator simulator;
    VirtualClock clock;
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    MdnsDiscovery discovery;
};

TEST_F(EthernetSwitchOffTest, SwitchesOffTheWiredConnectionNeverTheWifi)
{
    FakeNmcli nmcli(QStringLiteral("wlp2s0:wifi:Home\nenx00e04c:ethernet:Wired connection 1\n"));
    auto controller = makeController({iface("wlp2s0", "192.168.0.11"), iface("enx00e04c", "192.168.0.10")});
    controller->appear();
    EXPECT_TRUE(controller->nicCollision());

    controller->prepareEthernetSwitchOff();
    ASSERT_TRUE(waitFor([&] { return controller->showEthernetConfirm(); }));
    // The name is the third field of the ethernet line in the status answer.
    EXPECT_EQ(controller->ethernetServiceName(), QStringLiteral("Wired connection 1"));

    controller->switchEthernetOff();
    ASSERT_TRUE(waitFor([&] { return !controller->ethToggleNote().isEmpty(); }));
    EXPECT_EQ(controller->ethToggleNote(), WirelessPairingController::switchedOffNote());
    EXPECT_TRUE(nmcli.calls().contains(QStringLiteral("connection down id Wired connection 1")));
    controller->disappear();
}

TEST_F(EthernetSwitchOffTest, OnlyWifiCollidingSwitchesNothingOff)
{
    FakeNmcli nmcli(QStringLiteral("wlp2s0:wifi:Home\nwlp3s0:wifi:Home 5G\n"));
    auto controller = makeController({iface("wlp2s0", "192.168.0.11"), iface("wlp3s0", "192.168.0.12")});
    controller->appear();
    controller->prepareEthernetSwitchOff();
    ASSERT_TRUE(waitFor([&] { return controller->showEthernetConfirm(); }));
    EXPECT_EQ(controller->ethernetServiceName(), WirelessPairingController::placeholderServiceName());

    controller->switchEthernetOff();
    ASSERT_TRUE(waitFor([&] { return !controller->ethToggleNote().isEmpty(); }));
    EXPECT_EQ(controller->ethToggleNote(), WirelessPairingController::switchOffFailedNote());
    // Status queries are logged as well, so the list need not be empty; what must be missing is a
    // call that takes a connection down.
    for (const QString &call : nmcli.calls())
        EXPECT_FALSE(call.startsWith(QStringLiteral("connection down"))) << call.toStdString();
    controller->disappear();
}

} // namespace
