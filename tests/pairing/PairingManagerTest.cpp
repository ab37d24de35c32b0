/*
 * Drives the pairing manager through its QR, code and direct-connect flows against a simulated adb
 * and phone, with a virtual clock in place of real waiting. A test starts a flow, changes what the
 * simulator or the browser list shows, and waits for a step. It then compares the step text, the
 * recorded adb calls and the stored endpoint. Invocations add up over a whole test unless they are
 * cleared, so expected counts include the calls of earlier flows in the same test.
 */
#include "adb/ADBManager.h"
#include "pairing/AdbPairingSupport.h"
#include "pairing/PairingManager.h"
#include "platform/UserDefaults.h"

#include "../adb/Printers.h"
#include "PairingTestSupport.h"
#include "PhoneSimulator.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Step = PairingManager::Step;

const QString pairingType = QStringLiteral("_adb-tls-pairing._tcp");
const QString connectType = QStringLiteral("_adb-tls-connect._tcp");
// The same text serves as the guid of the simulated phone and as the name of its connect service.
const QString phoneGuid = QStringLiteral("adb-R58M-x4Gh");

class PairingManagerTest : public ::testing::Test
{
protected:
    // The starting point for all tests: an adb new enough to pair, and a phone that can be reached
    // at port 41000 but refuses to connect until it has been paired.
    PairingManagerTest()
    {
        simulator.setToolVersion(QStringLiteral("35.0.2-12147458"));
        simulator.setReachable(QStringLiteral("192.168.0.5:41000"), QStringLiteral("galaxy"), phoneGuid);
    }

    // The lambda reads browserServices at the time of the call, so a test can change the list
    // while the manager runs. It holds the fixture's address, so the manager must not outlive the
    // fixture; tests keep it in a local variable.
    std::unique_ptr<PairingManager> makeManager(PairingTiming timing = {})
    {
        return std::make_unique<PairingManager>(
            PairingManager::Dependencies{ADBManager::shared(), clock, [this] { return browserServices; }, defaults, timing});
    }

    // The phone showing the QR flow's pairing service and, once paired, its connect service.
    void phoneScans(const PairingManager &manager, const QString &host = QStringLiteral("192.168.0.5"))
    {
        // Call this after startQR, which creates the service name and password used here. The
        // phone is set up before its services are listed, so a manager that sees the service can
        // pair at once.
        simulator.setPairingPhone(host + QStringLiteral(":37123"), manager.password(), phoneGuid);
        simulator.setMdnsServices({{manager.serviceName(), pairingType, host + QStringLiteral(":37123")},
                                   {QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5:41000")}});
    }

    // Returns whole argument lists in the order of the calls, with the command itself as the first
    // element, so a test can compare ports and codes as well as counts.
    QList<QStringList> adbCalls(const QString &command) const
    {
        QList<QStringList> calls;
        for (const auto &invocation : simulator.invocations()) {
            if (!invocation.argv.isEmpty() && invocation.argv.first() == command)
                calls.append(invocation.argv);
        }
        return calls;
    }

    // The mDNS listings asked for since the last pairing.
    qsizetype mdnsPollsAfterPairing() const
    {
        // -1 stands for "no pairing yet", so listings from the scanning phase are not counted, and
        // each "pair" starts again at 0. For mdns, mdns, pair, mdns the value runs -1, -1, 0, 1
        // and the result is 1. Without any pairing the -1 is raised to 0 at the end.
        qsizetype polls = -1;
        for (const auto &invocation : simulator.invocations()) {
            const QString command = invocation.argv.value(0);
            if (command == QStringLiteral("pair"))
                polls = 0;
            else if (command == QStringLiteral("mdns") && polls >= 0)
                ++polls;
        }
        return std::max<qsizetype>(polls, 0);
    }

    bool reaches(const PairingManager &manager, Step step) const
    {
        return waitFor([&] { return manager.step() == step; });
    }

    // Tells "nothing was stored" from "an empty text was stored": the first gives nullopt, the
    // second an empty string.
    std::optional<QString> storedEndpoint() const
    {
        if (!defaults.hasStoredValue(QStringLiteral("lastWirelessEndpoint")))
            return std::nullopt;
        return defaults.stringValue(QStringLiteral("lastWirelessEndpoint"));
    }

    PhoneSimulator simulator;
    VirtualClock clock;
    // What the mDNS browser would report, kept apart from the simulator's list, which is what adb
    // itself reports.
    QList<MdnsService> browserServices;
    QTemporaryDir folder;
    // Must follow the folder, since members are built in order of declaration and the path comes
    // from it.
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
};

TEST_F(PairingManagerTest, QrFlowPairsConnectsAndRemembersTheEndpoint)
{
    // Created before the manager, so that the log is checked from the very start of the flow.
    LogCapture log;
    auto manager = makeManager();
    manager->startQR();

    EXPECT_EQ(manager->step(), Step::AwaitingScan);
    EXPECT_TRUE(manager->serviceName().startsWith(QStringLiteral("Quorvanta-")));
    // The prefix "Quorvanta-" takes 10 characters, which leaves 8 for the changing part. mid(10)
    // below cuts the prefix off, so the alphabet check covers 8 + 10 = 18 characters.
    EXPECT_EQ(manager->serviceName().size(), 18);
    EXPECT_EQ(manager->password().size(), 10);
    // The set leaves out I, O, 0 and 1, which are easily mistaken for one another.
    const QRegularExpression alphabet(QStringLiteral("^[A-HJ-NP-Z2-9]+$"));
    EXPECT_TRUE(alphabet.match(manager->serviceName().mid(10) + manager->password()).hasMatch());
    EXPECT_FALSE(manager->qrImage().isNull());

    // The phone appears after a first listing has been asked for, so the manager must go on
    // polling to find it.
    ASSERT_TRUE(waitFor([&] { return !adbCalls(QStringLiteral("mdns")).isEmpty(); }));
    phoneScans(*manager);
    ASSERT_TRUE(reaches(*manager, Step::Connected)) << manager->stepText().toStdString();

    EXPECT_EQ(manager->stepText(), QStringLiteral("192.168.0.5:41000"));
    EXPECT_EQ(storedEndpoint(), QStringLiteral("192.168.0.5:41000"));
    // Exactly one pairing and one connection, on different ports: 37123 comes from the pairing
    // service and 41000 from the connect service.
    EXPECT_EQ(adbCalls(QStringLiteral("pair")),
              (QList<QStringList>{{QStringLiteral("pair"), QStringLiteral("192.168.0.5:37123"), manager->password()}}));
    EXPECT_EQ(adbCalls(QStringLiteral("connect")),
              (QList<QStringList>{{QStringLiteral("connect"), QStringLiteral("192.168.0.5:41000")}}));
    EXPECT_TRUE(log.anyContains(QStringLiteral("QR pairing started: ") + manager->serviceName()));
    EXPECT_TRUE(log.anyContains(QStringLiteral("wireless connected: connected to 192.168.0.5:41000")));
    EXPECT_TRUE(log.anyContains(QStringLiteral("run: adb pair 192.168.0.5:37123 ***")));
    // The password must not appear in any captured line, including the one that logs the pair
    // command, where *** takes its place.
    EXPECT_FALSE(log.anyContains(manager->password()));
    // Writes the settings out first, so that the file read below holds what the flow stored.
    ASSERT_TRUE(defaults.synchronize());
    QFile settings(folder.filePath(QStringLiteral("defaults.json")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains(manager->password().toUtf8()));
}

TEST_F(PairingManagerTest, QrFlowPicksItsOwnServiceAmongSeveralAndTheOnlyOneOtherwise)
{
    auto manager = makeManager();
    manager->startQR();
    // Two other phones waiting to pair: neither is ours, so nothing is paired.
    simulator.setMdnsServices({{QStringLiteral("adb-A"), pairingType, QStringLiteral("192.168.0.7:30001")},
                               {QStringLiteral("adb-B"), pairingType, QStringLiteral("192.168.0.8:30002")}});
    // The first listing may have been asked for before the two phones were set, so several are
    // awaited to give the manager real chances to choose wrongly.
    ASSERT_TRUE(waitFor([&] { return adbCalls(QStringLiteral("mdns")).size() >= 3; }));
    EXPECT_TRUE(adbCalls(QStringLiteral("pair")).isEmpty());
    EXPECT_EQ(manager->step(), Step::AwaitingScan);

    // Ours appears next to them (seen by the browser only).
    simulator.setPairingPhone(QStringLiteral("192.168.0.5:37123"), manager->password(), phoneGuid);
    // The browser's entries carry host and port separately, while the simulator's list takes them
    // joined as "host:port".
    browserServices = {{manager->serviceName(), pairingType, QStringLiteral("192.168.0.5"), 37123},
                       {QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5"), 41000}};
    ASSERT_TRUE(reaches(*manager, Step::Connected)) << manager->stepText().toStdString();
    EXPECT_EQ(adbCalls(QStringLiteral("pair")).first().at(1), QStringLiteral("192.168.0.5:37123"));

    // A lone pairing service under another name is taken as the scanning phone.
    simulator.clearInvocations();
    manager->startQR();
    // The code "nope" differs from the manager's password on purpose. The failure it causes shows
    // that the lone service was tried, although its name is not the one in the QR code.
    simulator.setPairingPhone(QStringLiteral("192.168.0.9:30003"), QStringLiteral("nope"), QStringLiteral("adb-C"));
    simulator.setMdnsServices({{QStringLiteral("adb-C"), pairingType, QStringLiteral("192.168.0.9:30003")}});
    browserServices.clear();
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    // The text says that the pairing code is not correct and should be checked again.
    EXPECT_EQ(manager->stepText(), QStringLiteral("페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요."));
}

TEST_F(PairingManagerTest, QrFlowTimesOutAndEndsInInfoWithoutAConnectService)
{
    auto manager = makeManager();
    manager->startQR();
    ASSERT_TRUE(waitFor([&] { return !adbCalls(QStringLiteral("mdns")).isEmpty(); }));
    // Moves the virtual clock over the whole time allowed for scanning, so the time-out comes
    // without a real wait of three minutes.
    clock.advance(180s);
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    EXPECT_EQ(manager->stepText(), PairingManager::timeoutText());
    EXPECT_TRUE(adbCalls(QStringLiteral("pair")).isEmpty());

    // Paired, but the connect service is announced under another host: notice after 40 s.
    manager->startQR();
    simulator.setPairingPhone(QStringLiteral("192.168.0.5:37123"), manager->password(), phoneGuid);
    simulator.setMdnsServices({{manager->serviceName(), pairingType, QStringLiteral("192.168.0.5:37123")},
                               {QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("phone.lan:41000")}});
    // Once the connect service is being looked for, the 40 s pass at once (not poll by poll:
    // each poll is an adb child, and forty of them take long on a busy machine).
    ASSERT_TRUE(waitFor([&] { return mdnsPollsAfterPairing() > 0; }));
    clock.advance(40s);
    ASSERT_TRUE(reaches(*manager, Step::Info));
    EXPECT_EQ(manager->stepText(), PairingManager::qrInfoText());
    EXPECT_TRUE(adbCalls(QStringLiteral("connect")).isEmpty());
    EXPECT_EQ(storedEndpoint(), std::nullopt);
}

TEST_F(PairingManagerTest, CodeFlowPairsThenConnectsOrAsksForADirectConnect)
{
    simulator.setPairingPhone(QStringLiteral("192.168.0.5:37123"), QStringLiteral("482913"), phoneGuid);
    auto manager = makeManager();

    // A wrong code: the simulated phone expects 482913.
    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("111111"));
    // The step changes within the call itself, before the event loop has run.
    EXPECT_EQ(manager->step(), Step::Pairing);
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    EXPECT_EQ(manager->stepText(), QStringLiteral("페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요."));

    // Right code, but no connect service in six attempts.
    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("482913"));
    ASSERT_TRUE(reaches(*manager, Step::Info));
    EXPECT_EQ(manager->stepText(), PairingManager::codeInfoText());
    // Invocations were not cleared, so six in total also shows that the attempt with the wrong
    // code asked for no listing.
    EXPECT_EQ(adbCalls(QStringLiteral("mdns")).size(), 6);

    // Whatever adb prints, the code does not reach the step text.
    simulator.setFault(QStringLiteral("pair"), 1, QStringLiteral("Failed: code 482913 was not accepted\n"), {});
    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("482913"));
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    // The code 482913 in adb's message is replaced by ***, while the rest of the message is kept.
    EXPECT_EQ(manager->stepText(), QStringLiteral("페어링 실패: Failed: code *** was not accepted"));
    // With the fault gone, the next attempt gets the simulator's normal answer to the code.
    simulator.clearFaults();

    // Same host as the paired one, so this time the code flow can go on to connect without asking
    // the user.
    simulator.setMdnsServices({{QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5:41000")}});
    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("482913"));
    ASSERT_TRUE(reaches(*manager, Step::Connected));
    EXPECT_EQ(manager->stepText(), QStringLiteral("192.168.0.5:41000"));
    EXPECT_EQ(storedEndpoint(), QStringLiteral("192.168.0.5:41000"));
}

TEST_F(PairingManagerTest, DirectConnectRemembersOnlyWhatConnected)
{
    auto manager = makeManager();
    manager->connect(QStringLiteral("10.0.0.9"), 5555);
    EXPECT_EQ(manager->step(), Step::Connecting);
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    // The text reports a failed connection with adb's own message, then advises checking that both
    // devices share a Wi-Fi network and that wireless debugging is on.
    EXPECT_EQ(manager->stepText(), QStringLiteral("연결 실패: failed to connect to '10.0.0.9:5555': Connection refused. "
                                                  "같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요."));

    // Reachable but never paired: adb says it could not authenticate.
    manager->connect(QStringLiteral("192.168.0.5"), 41000);
    ASSERT_TRUE(reaches(*manager, Step::Failed));
    EXPECT_TRUE(manager->stepText().startsWith(QStringLiteral("연결 실패: failed to authenticate")));
    // Neither of the two failed attempts may leave an endpoint behind.
    EXPECT_EQ(storedEndpoint(), std::nullopt);

    // Registered without a guid, this endpoint accepts a connection with no pairing, unlike the
    // one set up by the fixture.
    simulator.setReachable(QStringLiteral("phone:5555"), QStringLiteral("galaxy"));
    manager->connect(QStringLiteral("phone"), 5555);
    ASSERT_TRUE(reaches(*manager, Step::Connected));
    EXPECT_EQ(storedEndpoint(), std::nullopt);  // no dot: not remembered

    simulator.setReachable(QStringLiteral("192.168.0.6:5555"), QStringLiteral("pixel"));
    manager->connect(QStringLiteral("192.168.0.6"), 5555);
    ASSERT_TRUE(reaches(*manager, Step::Connected));
    EXPECT_EQ(manager->stepText(), QStringLiteral("192.168.0.6:5555"));
    EXPECT_EQ(storedEndpoint(), QStringLiteral("192.168.0.6:5555"));
}

// Cancelling at every step leaves a step that is not busy, and nothing the cancelled flow
// still learns afterwards is written.
TEST_F(PairingManagerTest, CancellingAtEachStepLeavesNothingBusy)
{
    auto manager = makeManager();
    QSignalSpy stepChanges(manager.get(), &PairingManager::stepChanged);

    // While waiting for the scan: reset clears the code and no time-out follows.
    manager->startQR();
    manager->reset();
    EXPECT_EQ(manager->step(), Step::Idle);
    EXPECT_TRUE(manager->qrImage().isNull());
    EXPECT_TRUE(manager->serviceName().isEmpty());
    EXPECT_TRUE(manager->password().isEmpty());
    // 200 s is beyond the 180 s scan limit, so a time-out left over from the cancelled flow would
    // fall due now. The short real wait after it lets such a late result reach the step.
    clock.advance(200s);
    QTest::qWait(300);
    EXPECT_EQ(manager->step(), Step::Idle);

    // While "adb pair" runs (the phone answers after a second).
    manager->startQR();
    simulator.setPairingPhone(QStringLiteral("192.168.0.5:37123"), manager->password(), phoneGuid, 1.0);
    simulator.setMdnsServices({{manager->serviceName(), pairingType, QStringLiteral("192.168.0.5:37123")},
                               {QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5:41000")}});
    // Cancelling has to happen while the pair call is still running, which the one-second answer
    // makes possible.
    ASSERT_TRUE(reaches(*manager, Step::Pairing));
    manager->cancelFlow();
    EXPECT_EQ(manager->step(), Step::Idle);
    // The change to Idle is dropped from the spy, so whatever it records from here on comes from
    // the cancelled flow.
    stepChanges.clear();
    ASSERT_TRUE(waitFor([&] { return adbCalls(QStringLiteral("pair")).size() == 1; }));
    // Longer than the phone's one-second answer, so the pairing result has come in by the time the
    // checks run. The connect service is listed as well, so a flow that went on would have
    // connected and stored the endpoint.
    QTest::qWait(1500);
    EXPECT_TRUE(stepChanges.isEmpty());
    EXPECT_TRUE(adbCalls(QStringLiteral("connect")).isEmpty());
    EXPECT_EQ(storedEndpoint(), std::nullopt);

    // While waiting for the connect service after pairing.
    simulator.setPairingPhone(QStringLiteral("192.168.0.5:37123"), QStringLiteral("482913"), phoneGuid);
    // With nothing listed, the flow stays in Connecting, which is the state to be cancelled here.
    simulator.setMdnsServices({});
    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("482913"));
    ASSERT_TRUE(reaches(*manager, Step::Connecting));
    manager->cancelFlow();
    EXPECT_EQ(manager->step(), Step::Idle);
    stepChanges.clear();
    // A wait left behind by the cancelled flow could wake now and change the step.
    clock.advance(60s);
    QTest::qWait(300);
    EXPECT_TRUE(stepChanges.isEmpty());

    // A new flow replaces the old one: only the new flow's outcome shows.
    manager->connect(QStringLiteral("10.0.0.9"), 5555);
    simulator.setReachable(QStringLiteral("192.168.0.6:5555"), QStringLiteral("pixel"));
    manager->connect(QStringLiteral("192.168.0.6"), 5555);
    ASSERT_TRUE(reaches(*manager, Step::Connected));
    QTest::qWait(300);
    EXPECT_EQ(manager->step(), Step::Connected);
}

TEST_F(PairingManagerTest, OldAdbSaysItCannotPairAndStillConnects)
{
    // Major version 29 is just below 30, the lowest version the notice names for pairing.
    simulator.setToolVersion(QStringLiteral("29.0.6-debian"));
    auto manager = makeManager();
    manager->startQR();
    ASSERT_TRUE(reaches(*manager, Step::Info));
    EXPECT_EQ(manager->stepText(), AdbPairingSupport::unsupportedNotice(29));
    // The Korean part means "adb 30 or later".
    EXPECT_TRUE(manager->stepText().contains(QStringLiteral("adb 30 이상")));
    EXPECT_FALSE(manager->canPair());
    EXPECT_TRUE(manager->qrImage().isNull());

    manager->pair(QStringLiteral("192.168.0.5"), 37123, QStringLiteral("482913"));
    ASSERT_TRUE(reaches(*manager, Step::Info));
    // The manager must stop before running adb, so no pair call is recorded for the QR flow or the
    // code flow.
    EXPECT_TRUE(adbCalls(QStringLiteral("pair")).isEmpty());

    simulator.setReachable(QStringLiteral("192.168.0.6:5555"), QStringLiteral("pixel"));
    // A direct connection needs no pairing support and therefore has to work with this old
    // version.
    manager->connect(QStringLiteral("192.168.0.6"), 5555);
    ASSERT_TRUE(reaches(*manager, Step::Connected));
}

TEST_F(PairingManagerTest, CurrentServicesPutAdbFirstAndDropTheBrowsersCopies)
{
    simulator.setMdnsServices({{QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5:41000")}});
    // The first entry matches what adb lists and must be dropped; the second differs in its port
    // alone and must stay, which leaves two services.
    browserServices = {{QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5"), 41000},
                       {QStringLiteral("adb-R58M-x4Gh"), connectType, QStringLiteral("192.168.0.5"), 41001}};
    auto manager = makeManager();
    const QList<MdnsService> services = QCoro::waitFor(manager->currentServices());
    ASSERT_EQ(services.size(), 2);
    // adb's type ends in a dot and the browser's does not, so the two copies are recognised as
    // equal despite that difference.
    EXPECT_EQ(services[0].serviceType, connectType + u'.');  // as adb listed it
    EXPECT_EQ(services[1].port, 41001);

    // adb that cannot list: the browser's list alone.
    simulator.setToolVersion(QStringLiteral("29.0.6-debian"));
    EXPECT_EQ(QCoro::waitFor(manager->currentServices()), browserServices);
}

} // namespace
