/*
 * Runs a DeviceManager against a simulated adb and checks what it publishes: the transports, the
 * profiles read from them, the phones they are grouped into, the phase and the time of the last
 * update. A test sets the simulator's transports, faults or delays, makes the manager poll once
 * through refresh() or continuously through startPolling(), then compares signals and getters with
 * what is expected. The simulator's log of adb runs shows which commands ran, how often and when.
 * The last three suites build their own manager because they need their own ADBManager, their own
 * timing or control over the manager's lifetime.
 */
#include "adb/DeviceManager.h"

#include "PhoneSimulator.h"
#include "Printers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = AdbDevice::ConnectionState;
using Transport = PhoneSimulator::Transport;
using Phase = DeviceManager::Phase;

const QString usbSerial = QStringLiteral("R58M");
const QString wifiSerial = QStringLiteral("192.168.1.5:5555");

// The third field names the simulated phone whose properties answer getprop, so two transports
// given the same name report the same hardware serial. The listing spells the model with an
// underscore, while the property set in the fixture has a hyphen.
Transport phoneTransport(const QString &serial, const QString &state, const QString &phone)
{
    return {serial, state, phone, {{QStringLiteral("model"), QStringLiteral("SM_G991B")}}};
}

class DeviceManagerTest : public ::testing::Test
{
protected:
    DeviceManagerTest()
    {
        // The USB and the wireless transport of "galaxy" both report R58M here, which is what lets
        // the manager see them as one phone.
        simulator.setProperties(QStringLiteral("galaxy"), {{QStringLiteral("ro.serialno"), usbSerial},
                                                           {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")},
                                                           {QStringLiteral("ro.product.model"), QStringLiteral("SM-G991B")}});
    }

    // One poll, then the profiles it began reading (they come after the poll); a phone that hangs
    // gives none, and the wait just ends.
    void refresh()
    {
        QCoro::waitFor(manager.refresh());
        // Transports in a state other than Device do not hold up the wait, since no profile is
        // read for them. With no devices the condition is true at once, so a poll that fails
        // before any listing returns without delay.
        static_cast<void>(QTest::qWaitFor([&] {
            return std::all_of(manager.devices().cbegin(), manager.devices().cend(), [&](const AdbDevice &device) {
                return device.state != State::Device || manager.profiles().contains(device.serial);
            });
        }, 10000));
    }

    // Matches a prefix of the arguments joined by spaces, so "-s R58M shell getprop" counts reads
    // of that one transport whatever follows.
    int countOf(const QString &commandWords) const
    {
        int count = 0;
        for (const auto &invocation : simulator.invocations())
            count += invocation.argv.join(QLatin1Char(' ')).startsWith(commandWords) ? 1 : 0;
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the simulator is in place
    // before the manager exists and outlives it.
    PhoneSimulator simulator;
    DeviceManager manager;
};

TEST_F(DeviceManagerTest, FirstPollPublishesTransportsThenTheirProfiles)
{
    simulator.setTransports({phoneTransport(usbSerial, QStringLiteral("device"), QStringLiteral("galaxy")),
                             phoneTransport(QStringLiteral("X1"), QStringLiteral("unauthorized"), QStringLiteral("other")),
                             phoneTransport(wifiSerial, QStringLiteral("device"), QStringLiteral("galaxy"))});
    QSignalSpy devicesSpy(&manager, &DeviceManager::devicesChanged);
    QSignalSpy profilesSpy(&manager, &DeviceManager::profilesChanged);
    QSignalSpy phaseSpy(&manager, &DeviceManager::phaseChanged);
    // Records the phase and the number of profiles at the moment devicesChanged fires, which the
    // getters can no longer tell once refresh() has returned.
    QList<std::pair<Phase, qsizetype>> seenAtPublish;
    QObject::connect(&manager, &DeviceManager::devicesChanged,
                     [&] { seenAtPublish.append({manager.phase(), manager.profiles().size()}); });

    refresh();

    QStringList order;
    for (const AdbDevice &device : manager.devices())
        order.append(device.serial);
    // The simulator listed R58M, X1, then the wireless serial; the manager publishes them in
    // ascending order of serial, "1" before "R" before "X".
    EXPECT_EQ(order, QStringList({wifiSerial, usbSerial, QStringLiteral("X1")}));
    EXPECT_EQ(devicesSpy.count(), 1);
    // One signal for each transport in the "device" state, so two; the unauthorized X1 is not
    // read.
    EXPECT_EQ(profilesSpy.count(), 2);
    // One change into Loading and one into Loaded.
    EXPECT_EQ(phaseSpy.count(), 2);
    // The listing is published while the phase is still Loading and before any profile has
    // arrived, so a slow getprop cannot delay the list.
    EXPECT_EQ(seenAtPublish, (QList<std::pair<Phase, qsizetype>>{{Phase::Loading, 0}}));
    EXPECT_EQ(manager.phase(), Phase::Loaded);
    // Profiles are keyed by transport serial, not by hardware serial, so the one Galaxy has two
    // entries.
    EXPECT_EQ(QSet<QString>(manager.profiles().keyBegin(), manager.profiles().keyEnd()),
              QSet<QString>({usbSerial, wifiSerial}));
    EXPECT_TRUE(manager.lastUpdated().has_value());

    // Three transports give two phones: both Galaxy profiles carry R58M, which becomes the id, and
    // X1 stands alone without a profile. The wireless transport is primary because it is the first
    // ready one in the published order.
    const QList<PhysicalDevice> phones = manager.physicalDevices();
    ASSERT_EQ(phones.size(), 2);
    EXPECT_EQ(phones[0].id, usbSerial);
    EXPECT_EQ(phones[0].connectionKind(), PhysicalDevice::ConnectionKind::Mixed);
    EXPECT_EQ(phones[0].primaryTransport().serial, wifiSerial);
    EXPECT_EQ(phones[1].state(), State::Unauthorized);

    // What the screens read: the list models' rows, through their role names.
    const auto roleValue = [](const QAbstractListModel *model, int row, const QByteArray &role) {
        // key() looks the role number up by its name; a name the model does not have gives 0,
        // which is Qt::DisplayRole, so a misspelt role shows up as a wrong value and not as an
        // error.
        return model->data(model->index(row), model->roleNames().key(role));
    };
    // Reads the model through the meta-object; the pointer is null if the property is missing or
    // holds another type, hence the assertion before use.
    const auto *shownPhones = manager.property("physicalDevices").value<RecordListModel *>();
    ASSERT_TRUE(shownPhones);
    ASSERT_EQ(shownPhones->rowCount(), 2);
    // The marketing name is in none of the simulated properties; it comes from the catalogue entry
    // for SM-G991B.
    EXPECT_EQ(roleValue(shownPhones, 0, "displayName").toString(), QStringLiteral("Samsung Galaxy S21 5G"));
    EXPECT_EQ(roleValue(shownPhones, 0, "connectionKind").toString(), QStringLiteral("mixed"));
    EXPECT_EQ(roleValue(shownPhones, 1, "state").toString(), QStringLiteral("unauthorized"));
    const auto *shownTransports = manager.property("devices").value<RecordListModel *>();
    ASSERT_TRUE(shownTransports);
    QStringList shownOrder;
    for (int row = 0; row < shownTransports->rowCount(); ++row)
        shownOrder.append(roleValue(shownTransports, row, "serial").toString());
    EXPECT_EQ(shownOrder, order);
}

TEST_F(DeviceManagerTest, IdenticalListingOnlyMovesLastUpdated)
{
    simulator.setTransports({phoneTransport(usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"))});
    refresh();
    QSignalSpy devicesSpy(&manager, &DeviceManager::devicesChanged);
    QSignalSpy profilesSpy(&manager, &DeviceManager::profilesChanged);
    QSignalSpy phaseSpy(&manager, &DeviceManager::phaseChanged);
    QSignalSpy updatedSpy(&manager, &DeviceManager::lastUpdatedChanged);
    // Lets the clock move on, so that the second poll's time differs from the first.
    QTest::qWait(5);

    refresh();

    EXPECT_EQ(devicesSpy.count(), 0);
    EXPECT_EQ(profilesSpy.count(), 0);
    EXPECT_EQ(phaseSpy.count(), 0);
    EXPECT_EQ(updatedSpy.count(), 1);
    // Still one read after two polls: a transport that stays ready keeps its profile and is not
    // asked again.
    EXPECT_EQ(countOf(QStringLiteral("-s R58M shell getprop")), 1);
}

TEST_F(DeviceManagerTest, ProfilesFollowTheTransportsState)
{
    const QString serial = QStringLiteral("X1");
    simulator.setProperties(QStringLiteral("x"), {{QStringLiteral("ro.product.model"), QStringLiteral("Pixel 7")}});
    // Replaces the whole listing, so each call is the same phone seen in a new state.
    const auto listWith = [&](const QString &state) { simulator.setTransports({{serial, state, QStringLiteral("x"), {}}}); };

    listWith(QStringLiteral("unauthorized"));
    refresh();
    EXPECT_FALSE(manager.profiles().contains(serial));

    listWith(QStringLiteral("device"));
    refresh();
    ASSERT_TRUE(manager.profiles().contains(serial));
    // The phone has no ro.serialno property, so the profile falls back to the transport's serial.
    EXPECT_EQ(manager.profiles().value(serial).hardwareSerial, serial);

    listWith(QStringLiteral("offline"));
    refresh();
    // Going offline does not drop a profile already read; only leaving the listing does, as the
    // next step shows.
    EXPECT_TRUE(manager.profiles().contains(serial));

    simulator.setTransports({});
    refresh();
    EXPECT_TRUE(manager.profiles().isEmpty());
    EXPECT_TRUE(manager.devices().isEmpty());
    // An empty listing is a successful poll, not a failure.
    EXPECT_EQ(manager.phase(), Phase::Loaded);
}

TEST_F(DeviceManagerTest, FailedPollsKeepTheLastListing)
{
    simulator.setTransports({phoneTransport(usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"))});
    refresh();
    const auto lastUpdated = manager.lastUpdated();
    QSignalSpy phaseSpy(&manager, &DeviceManager::phaseChanged);

    // Makes the listing exit with code 1 and this error text. The code and the text, without its
    // line break, both appear in the phase message below.
    simulator.setFault(QStringLiteral("devices"), 1, QString(), QStringLiteral("adb: server closed\n"));
    refresh();
    refresh();
    // Two failed polls give one change, Loaded to Failed. The second finds the phase already
    // Failed, and neither goes back through Loading.
    EXPECT_EQ(phaseSpy.count(), 1);
    EXPECT_EQ(manager.phase(), Phase::Failed);
    EXPECT_EQ(manager.phaseMessage(), QStringLiteral("adb 오류(코드 1): adb: server closed"));
    EXPECT_EQ(manager.devices().size(), 1);
    // The time belongs to the listing still on show, so a failed poll must not move it.
    EXPECT_EQ(manager.lastUpdated(), lastUpdated);

    simulator.clearFaults();
    refresh();
    EXPECT_EQ(phaseSpy.count(), 2);
    EXPECT_EQ(manager.phase(), Phase::Loaded);
}

TEST_F(DeviceManagerTest, MissingToolFailsEveryPoll)
{
    QTemporaryDir emptyResources;
    // With an empty resources folder there is no adb to start, so the message says that adb cannot
    // be used instead of giving an exit code.
    qputenv("QUORVANTA_RESOURCES", emptyResources.path().toUtf8());
    refresh();
    EXPECT_EQ(manager.phase(), Phase::Failed);
    EXPECT_TRUE(manager.phaseMessage().startsWith(QStringLiteral("adb를 사용할 수 없습니다: ")));
    // The version read completes even without the tool and simply leaves the version unset.
    QCoro::waitFor(manager.loadAdbVersion());
    EXPECT_FALSE(manager.adbVersion().has_value());
}

TEST_F(DeviceManagerTest, PhonesWithBlankSerialsStaySeparate)
{
    // One serial is empty and the other a single space. If blanks counted as serials, unrelated
    // phones could be joined under one id; instead each phone takes its transport's serial as id.
    simulator.setProperties(QStringLiteral("a"), {{QStringLiteral("ro.serialno"), QString()}});
    simulator.setProperties(QStringLiteral("b"), {{QStringLiteral("ro.serialno"), QStringLiteral(" ")}});
    simulator.setTransports({{QStringLiteral("A1"), QStringLiteral("device"), QStringLiteral("a"), {}},
                             {QStringLiteral("B1"), QStringLiteral("device"), QStringLiteral("b"), {}}});
    refresh();
    const QList<PhysicalDevice> phones = manager.physicalDevices();
    ASSERT_EQ(phones.size(), 2);
    EXPECT_EQ(phones[0].id, QStringLiteral("A1"));
    EXPECT_EQ(phones[1].id, QStringLiteral("B1"));
}

TEST_F(DeviceManagerTest, PollingLoopsAfterReadingTheVersionOnce)
{
    simulator.setTransports({phoneTransport(usbSerial, QStringLiteral("device"), QStringLiteral("galaxy"))});
    manager.setPollInterval(std::chrono::milliseconds(20));
    QSignalSpy pollingSpy(&manager, &DeviceManager::pollingChanged);
    manager.startPolling();
    // The second call must change nothing: the checks below expect one pollingChanged signal and
    // one version read.
    manager.startPolling();

    EXPECT_TRUE(QTest::qWaitFor([&] { return countOf(QStringLiteral("devices -l")) >= 3; }, 10000));
    EXPECT_EQ(pollingSpy.count(), 1);
    EXPECT_EQ(countOf(QStringLiteral("version")), 1);
    // The version is read before the first listing, not beside it.
    EXPECT_EQ(simulator.invocations().first().argv, QStringList{QStringLiteral("version")});
    EXPECT_TRUE(manager.adbVersion().value_or(QString()).startsWith(QStringLiteral("Android Debug Bridge")));
}

// A phone that stops answering getprop holds up neither the polls nor the profile of the
// phone listed after it, and is asked again after pauses that grow. The deadline leaves a
// loaded machine time to start the simulated adb for the phone that answers.
TEST(DeviceManagerDeadlineTest, APhoneThatStopsAnsweringHoldsUpNeitherThePollsNorTheOtherPhones)
{
    using namespace std::chrono_literals;
    PhoneSimulator simulator;
    simulator.setTransports({{QStringLiteral("A1"), QStringLiteral("device"), QString(), {}},
                             {QStringLiteral("B1"), QStringLiteral("device"), QString(), {}}});
    // The delay is in seconds and far beyond the deadline, so each read of A1 ends by being cut
    // off and not by an answer.
    simulator.setDelay(QStringLiteral("-s A1 shell getprop"), 60);
    // Declared before the manager that is built on it, so it is destroyed after it.
    ADBManager adb;
    const auto deadline = 3s;
    adb.setQuickDeadline(deadline);
    DeviceManager manager(adb);
    manager.setPollInterval(20ms);
    manager.setFirstProfileRetryPause(2s);
    manager.startPolling();

    const auto startTimes = [&](const QString &commandWords) {
        QList<double> times;
        for (const auto &invocation : simulator.invocations()) {
            if (invocation.argv.join(u' ').startsWith(commandWords))
                times.append(invocation.time);
        }
        return times;
    };
    const auto polls = [&] { return startTimes(QStringLiteral("devices -l")); };
    const auto askedA1 = [&] { return startTimes(QStringLiteral("-s A1 shell getprop")); };

    // While A1's first answer is awaited, B1 is profiled and the list is polled again and again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls().size() >= 4 && manager.profiles().contains(QStringLiteral("B1")); },
                                30000));
    ASSERT_FALSE(askedA1().isEmpty());
    const double deadlineSeconds = std::chrono::duration<double>(deadline).count();
    // The next poll starts a pause after A1 was asked; one that waited for A1 would start at its deadline.
    // Only its start counts: on a loaded machine each simulated adb run itself takes seconds.
    const double firstAsked = askedA1().first();
    // Kept in one list because polls() builds a new one at each call, and the iterators used below
    // must belong to the same container.
    const QList<double> allPolls = polls();
    const auto nextPoll = std::find_if(allPolls.cbegin(), allPolls.cend(), [&](double at) { return at > firstAsked; });
    ASSERT_NE(nextPoll, allPolls.cend());
    // For example, if A1 was asked at 1.0 s, the next listing has to start before 4.0 s.
    EXPECT_LT(*nextPoll, firstAsked + deadlineSeconds) << "a poll waited for the silent phone";
    EXPECT_EQ(manager.phase(), Phase::Loaded);
    EXPECT_EQ(manager.devices().size(), 2);

    // Asked again after each failure, each time after a longer pause: 2 s, then 4 s. A retry waits for
    // the next poll as well, which on a loaded machine adds seconds; so each gap is held to its least.
    ASSERT_TRUE(QTest::qWaitFor([&] { return askedA1().size() >= 3; }, 60000));
    const QList<double> asked = askedA1();
    const double firstGap = asked[1] - asked[0];
    const double secondGap = asked[2] - asked[1];
    // Allows for log times that do not match the manager's timers exactly: a first start logged
    // late makes the gap after it look shorter.
    constexpr double clockSlack = 0.5;
    // The pause begins only when the read has failed at its deadline, so the least gaps are 3 + 2
    // - 0.5 = 4.5 s here and 3 + 4 - 0.5 = 6.5 s for the next.
    EXPECT_GE(firstGap, deadlineSeconds + 2.0 - clockSlack);
    EXPECT_GE(secondGap, deadlineSeconds + 4.0 - clockSlack) << firstGap << " then " << secondGap;
    EXPECT_FALSE(manager.profiles().contains(QStringLiteral("A1")));
}

// The launch restarts the server without waiting; the first listing waits for the restart,
// so it never starts a server of its own meanwhile.
TEST(DeviceManagerLaunchTest, FirstPollWaitsForTheServerRestart)
{
    PhoneSimulator simulator;
    simulator.setTransports({});
    simulator.setDelay(QStringLiteral("start-server"), 0.5);
    ADBManager adb;
    DeviceManager manager(adb);
    // Has to come before startPolling(), so that the first poll finds the restart already under
    // way.
    adb.ensureServer();
    manager.startPolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.phase() == Phase::Loaded; }, 10000));

    // Zero stands for "not seen yet", and it makes the loop keep the first listing and ignore
    // later ones.
    double startServerAt = 0;
    double firstListingAt = 0;
    for (const auto &invocation : simulator.invocations()) {
        if (invocation.argv == QStringList{QStringLiteral("start-server")})
            startServerAt = invocation.time;
        if (invocation.argv.value(0) == QStringLiteral("devices") && firstListingAt == 0)
            firstListingAt = invocation.time;
    }
    // Without this check a restart that never ran would leave 0, and the comparison below could
    // pass without proving anything.
    ASSERT_GT(startServerAt, 0);
    EXPECT_GE(firstListingAt, startServerAt + 0.5) << "the first listing ran during the restart";
}

TEST(DeviceManagerLifetimeTest, ManagerDestroyedDuringAPollIsLeftAlone)
{
    PhoneSimulator simulator;
    simulator.setTransports({{QStringLiteral("A1"), QStringLiteral("device"), QString(), {}}});
    auto manager = std::make_unique<DeviceManager>();
    manager->setPollInterval(std::chrono::milliseconds(10));
    manager->startPolling();
    manager.reset();
    // Runs the event loop for thirty poll intervals, so a timer or a suspended poll that still
    // referred to the destroyed manager would get its chance to run here.
    QTest::qWait(300);
    // At most the listing that was running; no property reads for A1 and no later polls.
    EXPECT_LE(simulator.invocations().size(), 1) << simulator.invocations().size() << " adb runs";
}

} // namespace
