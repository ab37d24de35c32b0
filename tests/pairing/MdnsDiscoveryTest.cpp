/*
 * Tests mDNS discovery against a real avahi daemon from the fixture environment, with
 * avahi-publish child processes acting as phones. The first test follows the service list through
 * announcing, moving and withdrawing, and through the user count that decides when browsing ends.
 * The second feeds that list to a pairing manager and follows a QR pairing up to the stored
 * endpoint. Announcements live as long as their Published objects, so scope decides what is on the
 * network at a given moment.
 */
#include "adb/ADBManager.h"
#include "pairing/MdnsDiscovery.h"
#include "pairing/PairingManager.h"
#include "platform/UserDefaults.h"

#include "../adb/Printers.h"
#include "PairingTestSupport.h"
#include "PhoneSimulator.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString pairingType = QStringLiteral("_adb-tls-pairing._tcp");
const QString connectType = QStringLiteral("_adb-tls-connect._tcp");

// One avahi-publish child on the fixture's daemon, withdrawn when it goes.
class Published
{
public:
    // Returns once avahi-publish has reported "Established" or has exited, so a test can rely on
    // the announcement from the next line on. The output is gathered across reads because the word
    // may arrive in pieces. An early exit ends the wait too, and the check then fails with the
    // child's output as its message.
    explicit Published(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("avahi-publish"), arguments);
        const bool established = waitFor([&] {
            m_output += m_process.readAll();
            return m_output.contains("Established") || m_process.state() == QProcess::NotRunning;
        });
        EXPECT_TRUE(established && m_output.contains("Established")) << m_output.toStdString();
    }
    ~Published()
    {
        // Ending the child withdraws its announcement; waiting for it keeps the next step from
        // running beside a child that is still shutting down.
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    // Without a host the service belongs to the local machine, which the tests see as 127.0.0.1.
    // With one, that host name must already be published through address(), so that it can be
    // resolved.
    static std::unique_ptr<Published> service(const QString &name, const QString &type, int port,
                                              const QString &host = {})
    {
        QStringList arguments{QStringLiteral("-s")};
        if (!host.isEmpty())
            arguments << QStringLiteral("-H") << host;
        arguments << name << type << QString::number(port);
        return std::make_unique<Published>(arguments);
    }

    // A second phone: a host name with an address of its own.
    static std::unique_ptr<Published> address(const QString &host, const QString &address)
    {
        // -R leaves out the reverse entry, so just the name leads to the address.
        return std::make_unique<Published>(QStringList{QStringLiteral("-a"), QStringLiteral("-R"), host, address});
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

std::string describe(const QList<MdnsService> &services)
{
    std::string text;
    for (const MdnsService &service : services)
        text += service.id().toStdString() + " " + service.serviceType.toStdString() + "\n";
    return text;
}

class MdnsDiscoveryTest : public ::testing::Test
{
protected:
    // An assertion that fails in SetUp skips the test body, so no test runs without the daemon.
    void SetUp() override { ASSERT_TRUE(TestEnvironment::useFixtureEnvironment(QStringLiteral("avahi"))); }

    static bool holds(const MdnsDiscovery &discovery, const MdnsService &service)
    {
        return discovery.services().contains(service);
    }
};

TEST_F(MdnsDiscoveryTest, FindsPhonesWhileUsedAndForgetsThemWhenTheLastUserStops)
{
    const auto pairing = Published::service(QStringLiteral("Quorvanta-TEST0001"), pairingType, 37123);
    const auto secondPhone = Published::address(QStringLiteral("phone2.local"), QStringLiteral("127.0.0.2"));
    const auto secondConnect =
        Published::service(QStringLiteral("adb-PHONE2"), connectType, 40111, QStringLiteral("phone2.local"));

    MdnsDiscovery discovery;
    discovery.start();
    const MdnsService expectedPairing{QStringLiteral("Quorvanta-TEST0001"), pairingType, QStringLiteral("127.0.0.1"),
                                      37123};
    const MdnsService expectedSecond{QStringLiteral("adb-PHONE2"), connectType, QStringLiteral("127.0.0.2"), 40111};
    ASSERT_TRUE(waitFor([&] { return holds(discovery, expectedPairing) && holds(discovery, expectedSecond); }))
        << discovery.services().size();

    // A phone whose connect service moves to a new port (wireless debugging switched off and on
    // again): both entries stay.
    {
        // Lives for this block alone: the service is withdrawn at the closing brace, after
        // discovery has listed it as the third entry.
        const auto connect = Published::service(QStringLiteral("adb-R58M"), connectType, 41000);
        ASSERT_TRUE(waitFor([&] { return discovery.services().size() == 3; }));
    }
    // Leaves time between the withdrawal and the return of the same name on another port.
    QTest::qWait(2000);
    const auto moved = Published::service(QStringLiteral("adb-R58M"), connectType, 41002);
    ASSERT_TRUE(waitFor([&] { return discovery.services().size() == 4; })) << describe(discovery.services());
    // Lets late events arrive, so that a count which reached 4 just for a moment does not pass.
    QTest::qWait(300);
    EXPECT_EQ(discovery.services().size(), 4);

    // Two users: the first stop keeps browsing and the list.
    discovery.start();
    // The count goes from 2 to 1 here and to 0 with the next stop, which ends browsing and empties
    // the list. A further stop at 0 must not make it negative, or the next start would not begin
    // browsing.
    discovery.stop();
    EXPECT_TRUE(discovery.isBrowsing());
    EXPECT_EQ(discovery.services().size(), 4);
    discovery.stop();
    EXPECT_FALSE(discovery.isBrowsing());
    EXPECT_TRUE(discovery.services().isEmpty());
    discovery.stop();
    EXPECT_EQ(discovery.refCount(), 0);

    // A new run starts empty and finds what is still announced.
    discovery.start();
    EXPECT_TRUE(discovery.services().isEmpty());
    // Three, not four: port 41000 was withdrawn earlier, and its entry had stayed in the list just
    // for the length of the first run.
    ASSERT_TRUE(waitFor([&] { return discovery.services().size() == 3; }));
    discovery.stop();
}

// The whole QR road with the phone seen only by the mDNS browser, next to two other phones
// that are waiting to pair as well.
TEST_F(MdnsDiscoveryTest, QrFlowFindsItsPhoneThroughTheBrowser)
{
    PhoneSimulator simulator;
    simulator.setToolVersion(QStringLiteral("35.0.2-12147458"));
    // This phone has an address of its own, so nothing another test announced matches it.
    const auto phone = Published::address(QStringLiteral("phone3.local"), QStringLiteral("127.0.0.3"));
    simulator.setReachable(QStringLiteral("127.0.0.3:41000"), QStringLiteral("galaxy"), QStringLiteral("adb-R58M-x"));
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    VirtualClock clock;
    MdnsDiscovery discovery;
    discovery.start();
    // The manager asks for the list through the lambda whenever it needs it, so services found
    // later reach it. Discovery and clock are declared earlier and therefore outlive the manager.
    PairingManager manager(
        {ADBManager::shared(), clock, [&] { return discovery.services(); }, defaults, PairingTiming{}});

    const auto otherA = Published::service(QStringLiteral("adb-OTHER-A"), pairingType, 30001);
    const auto otherB = Published::service(QStringLiteral("adb-OTHER-B"), pairingType, 30002);
    manager.startQR();
    ASSERT_TRUE(waitFor([&] {
        return std::count_if(discovery.services().cbegin(), discovery.services().cend(), [](const MdnsService &service) {
                   return service.name.startsWith(QStringLiteral("adb-OTHER"));
               }) == 2;
    })) << describe(discovery.services());
    // Gives the manager time to react to the two foreign services; it must still be waiting for a
    // scan.
    QTest::qWait(200);
    EXPECT_EQ(manager.step(), PairingManager::Step::AwaitingScan);

    // The password exists once startQR has run, and the simulator must know it before the service
    // is announced, because the manager may pair as soon as it sees its own service name.
    simulator.setPairingPhone(QStringLiteral("127.0.0.3:37123"), manager.password(), QStringLiteral("adb-R58M-x"));
    const auto ours = Published::service(manager.serviceName(), pairingType, 37123, QStringLiteral("phone3.local"));
    ASSERT_TRUE(waitFor([&] { return manager.step() == PairingManager::Step::Connecting; }))
        << manager.stepText().toStdString();
    // Announced after pairing is done, so the manager has to keep looking for the connect service
    // instead of relying on the list it had when it paired.
    const auto connect =
        Published::service(QStringLiteral("adb-R58M-x"), connectType, 41000, QStringLiteral("phone3.local"));
    ASSERT_TRUE(waitFor([&] { return manager.step() == PairingManager::Step::Connected; }))
        << manager.stepText().toStdString();
    EXPECT_EQ(manager.stepText(), QStringLiteral("127.0.0.3:41000"));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("lastWirelessEndpoint")), QStringLiteral("127.0.0.3:41000"));
    discovery.stop();
}

} // namespace
