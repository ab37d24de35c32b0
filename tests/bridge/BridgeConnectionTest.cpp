/*
 * Drives the bridge manager against simulated phones and checks its state, requests, push events,
 * stored code and log lines. The fixture makes one phone visible to adb, readyPhone prepares and
 * starts the companion on it, and connectNow calls ensure and waits until the first refresh and
 * the permission watch are over. That wait matters, because a list read later would overwrite
 * pushed events and add frames to the companion's logs. Tests then push events, inject faults
 * through the phone's state or send requests, and wait on conditions while the event loop runs.
 * Settings, keyring contents and time limits are put in place before the test first calls
 * bridge().
 */
#include "BridgeTestBench.h"

#include "clipboard/Pasteboard.h"
#include "platform/Log.h"
#include "platform/LogRedaction.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using State = BridgeManager::State;

// The serial is what the bridge is asked to connect to, while the phone name selects the
// simulator's folder (phones/galaxy). The transport set in the fixture's constructor ties the two
// together.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
// Twelve characters without separators. Tests also type it as abcd-2345-efgh, which has to match
// once case and hyphens are normalised.
const QString code = QStringLiteral("ABCD2345EFGH");
// The requests a fresh connection sends, in order: ping is the handshake, the rest fill the lists.
// A changed refresh sequence in the bridge has to be mirrored here.
const QStringList refreshOrder = {"ping", "permissions.status", "notif.list", "sms.conversations", "call.recent",
                                  "device.status", "notif.dnd.get"};

// A phone with a known value for each thing the refresh reads. The two notifications differ in
// package on purpose: the bridge leaves out the com.android.systemui one, so a refresh ends with
// n1 alone. Each call builds a new object, so a test can add faults to its own copy.
QJsonObject phoneState()
{
    return QJsonObject{
        {"threads", QJsonArray{QJsonObject{{"threadId", "1"}, {"address", "01012345678"}, {"snippet", "안녕"}, {"unread", 2}}}},
        {"calls", QJsonArray{QJsonObject{{"number", "0212345678"}, {"type", 3}}}},
        {"notifications",
         QJsonArray{QJsonObject{{"key", "n1"}, {"package", "com.kakao.talk"}, {"title", "엄마"}, {"text", "밥 먹어"}},
                    QJsonObject{{"key", "n2"}, {"package", "com.android.systemui"}, {"title", "USB"}}}},
        {"battery", 64},
        {"charging", true},
        {"dnd", QJsonObject{{"access", true}, {"filter", "priority"}}},
    };
}

// Runs a request to its end and hands back the outcome.
tl::expected<QJsonObject, BridgeError> send(BridgeManager &bridge, const QString &type)
{
    // waitFor runs a nested event loop until the coroutine ends, so socket traffic and timers go
    // on while the test stands still here. A failed request comes back as the error value.
    return QCoro::waitFor(bridge.request(type));
}

// The bench is a base class, so its simulator exists before the companion member is built on it
// and is destroyed after it.
class BridgeConnectionTest : public ::testing::Test, public BridgeTestBench
{
protected:
    // This only makes the serial visible to adb as a ready device. The companion app is neither
    // installed nor running until a test does that.
    BridgeConnectionTest() { simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}}); }

    // The companion installed and running, showing the code.
    void readyPhone(CompanionSimulator &app, const QString &shownCode = code)
    {
        // Code and state are set before start, so the first connection already finds them.
        app.install();
        app.setCode(shownCode);
        app.setState(phoneState());
        app.start();
    }

    void connectNow(const QString &to = serial)
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper must stay void, and a
        // failure here ends the helper but not the calling test.
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().ensure(to); })) << bridge().failureMessage().toStdString();
        // Every permission is granted: the permission watch asks once more and ends.
        ASSERT_TRUE(waitUntil([&] { return !bridge().permissionWatchRunning(); }));
    }

    // Uses the same phone name as the transport, so connecting to the serial reaches this
    // companion.
    CompanionSimulator companion{simulator, phone};
};

TEST_F(BridgeConnectionTest, InstallsTheCompanionThenConnectsWithTheCodeItWritesWhenItsServiceStarts)
{
    // The APK is not carried: nothing is installed or stopped, the app is only opened if present.
    EXPECT_FALSE(QCoro::waitFor(bridge().installCompanion(serial)));
    {
        // The block closes this file and lets the name launched be used again for the second read.
        QFile opened(simulator.stateDir() + QStringLiteral("/phones/galaxy/launches.jsonl"));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        const QByteArray launched = opened.readAll();
        EXPECT_TRUE(launched.contains("dev.bremmarod.quorvanta/.MainActivity"));
        EXPECT_FALSE(launched.contains("force-stop"));
    }
    // The false result alone would not show that no package reached the phone; the absent package
    // list does.
    EXPECT_FALSE(QFile::exists(simulator.stateDir() + QStringLiteral("/phones/galaxy/packages.txt")));
    QFile apk(simulator.resourceDir() + QStringLiteral("/QuorvantaCompanion.apk"));
    ASSERT_TRUE(apk.open(QIODevice::WriteOnly));
    // Two bytes are enough to count as a carried APK here. The file is closed before installing,
    // so the bytes are on disk when the installer looks.
    apk.write("PK");
    apk.close();
    EXPECT_TRUE(QCoro::waitFor(bridge().installCompanion(serial)));
    QFile launches(simulator.stateDir() + QStringLiteral("/phones/galaxy/launches.jsonl"));
    ASSERT_TRUE(launches.open(QIODevice::ReadOnly));
    const QByteArray launched = launches.readAll();
    EXPECT_TRUE(launched.contains("force-stop"));
    EXPECT_TRUE(launched.contains("dev.bremmarod.quorvanta/.MainActivity"));
    // Closed now and reopened after connecting, so the second read starts at the beginning and
    // includes the entries added meanwhile.
    launches.close();

    // No code file yet: the first read fails, the service starts once and writes it.
    companion.setCodeOnServiceStart(QStringLiteral("  ") + code + QStringLiteral("\n"));
    companion.setState(phoneState());
    companion.start();
    connectNow();
    // The phone wrote the code with two leading spaces and a newline. The token equals the bare
    // code, so the surrounding whitespace is trimmed, and the keyring receives that trimmed form
    // exactly once.
    EXPECT_EQ(bridge().token(), code);
    EXPECT_EQ(store->saved, QStringList{code});
    ASSERT_TRUE(launches.open(QIODevice::ReadOnly));
    // The whole log is counted, including the installation above. A second service start during
    // the connection would make this 2.
    EXPECT_EQ(launches.readAll().count("start-foreground-service"), 1);

    // Then the permission watch asks once and, everything granted, ends.
    EXPECT_EQ(companion.receivedTypes(), refreshOrder + QStringList{"permissions.status"});
    // ASSERT guards the element access on the next line, which would be out of range on an empty
    // list.
    ASSERT_EQ(bridge().conversations().size(), 1);
    EXPECT_EQ(bridge().conversations()[0].unread, 2);
    EXPECT_EQ(bridge().recentCalls().size(), 1);
    // The phone reported two notifications; the system one is filtered out, which leaves n1 in
    // both the list and the model.
    ASSERT_EQ(bridge().notifications().size(), 1);
    EXPECT_EQ(bridge().notifications()[0].key, QStringLiteral("n1"));
    EXPECT_EQ(bridge().notificationModel()->rowCount(), 1);
    EXPECT_EQ(bridge().battery(), 64);
    EXPECT_EQ(bridge().charging(), true);
    EXPECT_EQ(bridge().phoneDnd(), (PhoneDnd{true, QStringLiteral("priority")}));
    EXPECT_EQ(bridge().connectFailures(), 0);

    // Connected to this phone: ensure and connect change nothing.
    companion.clearLogs();
    // A reconnect that must not happen gives no condition to wait for, so a fixed pause gives a
    // stray one time to show in the log.
    bridge().ensure(serial);
    QTest::qWait(300);
    EXPECT_TRUE(companion.connectionLog().isEmpty());
    EXPECT_EQ(bridge().state(), State::Connected);
}

// A Hangul code makes both forms easy to find in a log: the raw syllables, and their
// percent-encoded UTF-8, which begins with %EA%B0 for the first syllable. Checking the token= key
// as well catches a logged address whatever its encoding.
TEST_F(BridgeConnectionTest, TheCodeTravelsNormalisedAndPercentEncodedAndIsNeverLogged)
{
    // The message handler is a plain function pointer, so its lambda cannot capture and needs
    // static storage. That storage outlives one run of the test, hence the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        logged.append(text);
    });
    const QString written = QStringLiteral("가나다라-마바사아-자차카타");
    readyPhone(companion, written);
    connectNow();
    // A socket failure names no address either.
    companion.closeSockets(4001);
    // The drop and the reconnect both happen while the recording handler is installed, so the
    // lines of the failure and of the second connection are checked too.
    ASSERT_TRUE(waitForState(State::Failed));
    ASSERT_TRUE(waitForState(State::Connected));
    qInstallMessageHandler(previous);

    // Normalising removes the two hyphens and keeps the twelve syllables.
    EXPECT_EQ(bridge().normalizedToken(), QStringLiteral("가나다라마바사아자차카타"));
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains(QStringLiteral("가나다라"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("%EA%B0"), Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("token="))) << line.toStdString();
    }
    // Pending settings are written out first, so the file read below is current. If it cannot be
    // opened, there is no content to check.
    defaults.synchronize();
    QFile settings(folder.filePath(QStringLiteral("defaults.json")));
    if (settings.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(settings.readAll().contains(QStringLiteral("가나다라").toUtf8()));
    }
}

TEST_F(BridgeConnectionTest, RepliesAreMatchedByIdAndARequestWithoutReplyTimesOut)
{
    readyPhone(companion);
    connectNow();
    QJsonObject state = phoneState();
    // The delays sit on either side of the bench's time limit: 0.4 is late but answered in time,
    // 1.4 comes after its request has given up. The silent type gets no reply, and the badjson
    // type gets a broken one.
    state.insert("faults", QJsonObject{{"slow", QJsonObject{{"sms.conversations", 0.4}, {"notif.dnd.changed", 1.4}}},
                                       {"silent", QJsonArray{"device.ring"}},
                                       {"badjson", QJsonArray{"media.status"}}});
    companion.setState(state);

    // An empty optional means the request has not finished; the coroutines below fill these in.
    std::optional<tl::expected<QJsonObject, BridgeError>> slow, quick;
    // The bridge and the result are passed as parameters, not captured: captures live in the
    // lambda object, which is gone at the end of this statement while the coroutine is still
    // suspended. Both referenced objects must outlive the request.
    [](BridgeManager &b, auto &out) -> QCoro::Task<> { out = co_await b.request("sms.conversations"); }(bridge(), slow);
    // Sent while the slow request still waits, so its answer arrives first. If replies were
    // matched by order, the slow request would end up with the calls.
    [](BridgeManager &b, auto &out) -> QCoro::Task<> { out = co_await b.request("call.recent"); }(bridge(), quick);
    ASSERT_TRUE(waitUntil([&] { return slow && quick; }));
    ASSERT_TRUE(*slow && *quick);
    EXPECT_TRUE((*slow)->contains("conversations"));
    EXPECT_TRUE((*quick)->contains("calls"));

    QElapsedTimer clock;
    clock.start();
    const auto silent = send(bridge(), QStringLiteral("device.ring"));
    ASSERT_FALSE(silent);
    EXPECT_EQ(silent.error().description(), QStringLiteral("응답 시간이 초과되었습니다."));
    // The lower bound shows that the request waited for its time limit and did not fail at once.
    EXPECT_GE(clock.elapsed(), 900);
    // A reply cut short is dropped; its request runs into the time limit too.
    EXPECT_EQ(send(bridge(), QStringLiteral("media.status")).error(), BridgeError::timeout());
    // Requests that timed out are removed from the pending ones, and a timeout does not end the
    // connection.
    EXPECT_FALSE(bridge().hasPendingRequests());
    EXPECT_EQ(bridge().state(), State::Connected);

    // A reply after its time limit is handed on as an event of its type.
    ASSERT_EQ(bridge().phoneDnd().filter, QStringLiteral("priority"));
    // The late answer carries the type notif.dnd.changed and no longer has a waiting request.
    // Handled as an event without a usable filter, it turns priority into unknown, which is why
    // the line above first makes sure of priority.
    EXPECT_EQ(send(bridge(), QStringLiteral("notif.dnd.changed")).error(), BridgeError::timeout());
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == QStringLiteral("unknown"); }));
}

TEST_F(BridgeConnectionTest, StateTellsTheScreensOnlyAboutChanges)
{
    readyPhone(companion);
    connectNow();
    // The spies are made after connecting, so the signals of the first fill are not counted.
    QSignalSpy notifications(&bridge(), &BridgeManager::notificationsChanged);
    QSignalSpy calls(&bridge(), &BridgeManager::recentCallsChanged);
    QSignalSpy battery(&bridge(), &BridgeManager::batteryChanged);
    // The phone still reports the same state, so these replies decode to equal values and raise no
    // signal.
    QCoro::waitFor(bridge().refreshNotifications());
    QCoro::waitFor(bridge().refreshDeviceStatus());
    EXPECT_EQ(notifications.count(), 0);
    EXPECT_EQ(battery.count(), 0);
    // Every decoded call row is a new row.
    QCoro::waitFor(bridge().refreshRecentCalls());
    EXPECT_EQ(calls.count(), 1);

    // A level out of range is no level; a reply without one clears it.
    QJsonObject state = phoneState();
    // 1e300 fits no integer and no percentage. The level goes from 64 to none, which is one
    // change, while charging is still in the reply and keeps its value.
    state.insert("battery", 1e300);
    companion.setState(state);
    QCoro::waitFor(bridge().refreshDeviceStatus());
    EXPECT_EQ(bridge().battery(), std::nullopt);
    EXPECT_EQ(bridge().charging(), true);
    EXPECT_EQ(battery.count(), 1);
    state.remove("charging");
    // A negative level is treated like the huge one. With the charging key gone as well, its
    // earlier true must not linger.
    state.insert("battery", -5);
    companion.setState(state);
    QCoro::waitFor(bridge().refreshDeviceStatus());
    EXPECT_EQ(bridge().charging(), std::nullopt);
}

TEST_F(BridgeConnectionTest, MalformedFramesAreSkippedAndAnOversizeMessageEndsTheConnection)
{
    readyPhone(companion);
    connectNow();
    // Four ways to be malformed: no JSON, an array at the top, an object without a type, and a
    // type that is no string.
    for (const char *junk : {"not json", "[1,2]", "{\"id\":\"X\",\"payload\":{}}", "{\"type\":7}"})
        companion.order({{"do", "raw"}, {"text", junk}});
    companion.order({{"do", "binary"}, {"size", 64}});
    // An id that is no string never makes a reply: the frame is an event.
    companion.order({{"do", "raw"}, {"text", R"({"type":"notif.posted","id":5,"payload":{"key":"k0","package":"a.b","title":"t"}})"}});
    // A valid event sent last serves as a fence: once k1 is in front, the junk before it has been
    // dealt with. k0 right behind it shows that newer notifications go first.
    companion.push("notif.posted", {{"key", "k1"}, {"package", "a.b"}, {"title", "뒤따른 알림"}});
    ASSERT_TRUE(waitUntil([&] { return !bridge().notifications().isEmpty() && bridge().notifications()[0].key == "k1"; }));
    EXPECT_EQ(bridge().notifications()[1].key, QStringLiteral("k0"));

    // A big message takes longer to read and parse; a small one right behind it still comes second.
    companion.push("notif.posted", {{"key", "big"}, {"package", "a.b"}, {"title", "사진"},
                                    {"icon", QString(3'000'000, QLatin1Char('A'))}});
    // Newest goes first, so small in front of big means the messages were handled in sending
    // order. Had small overtaken the slow parse, big would be in front.
    companion.push("notif.posted", {{"key", "small"}, {"package", "a.b"}, {"title", "글"}});
    ASSERT_TRUE(waitUntil([&] { return !bridge().notifications().isEmpty() && bridge().notifications()[0].key == "small"; }));
    EXPECT_EQ(bridge().notifications()[1].key, QStringLiteral("big"));

    // 32 MiB exactly is accepted (and parsed off the main thread); one byte more ends the socket.
    const qint64 envelope = QByteArray(R"({"type":"big","payload":{"blob":""}})").size();
    companion.order({{"do", "oversize"}, {"size", double(BridgeSocket::maximumMessageSize - envelope)}});
    companion.push("notif.posted", {{"key", "k2"}, {"package", "a.b"}, {"title", "큰 메시지 뒤"}});
    // The list is known to hold entries from above, so reading its first element needs no empty
    // check. The long wait allows for sending and parsing the big message.
    ASSERT_TRUE(waitUntil([&] { return bridge().notifications()[0].key == "k2"; }, 30000));
    EXPECT_EQ(bridge().state(), State::Connected);

    companion.order({{"do", "oversize"}, {"size", double(BridgeSocket::maximumMessageSize - envelope + 1)}});
    ASSERT_TRUE(waitForState(State::Failed, 30000));
    EXPECT_TRUE(waitedFailureMessage().startsWith(QStringLiteral("연결이 끊겼습니다: "))) << waitedFailureMessage().toStdString();
    // Losing an established connection is not a failed attempt, so it does not bring the bridge
    // closer to giving up.
    EXPECT_EQ(bridge().connectFailures(), 0);
    // The watchdog brings it back.
    ASSERT_TRUE(waitForState(State::Connected));
}

TEST_F(BridgeConnectionTest, AWrongCodeFailsFourTimesThenTheBridgeWaitsForANewCode)
{
    // The app cannot be read through run-as (not installed as debuggable here); the user typed a wrong code.
    companion.setCode(code);
    companion.setState(phoneState());
    companion.start();
    bridge().setToken(QStringLiteral("WRONG-CODE-0000"));
    bridge().ensure(serial);
    ASSERT_TRUE(waitForState(State::Failed));
    // The refused handshake (HTTP 403) reads as a wrong code from the first attempt on.
    EXPECT_EQ(waitedFailureMessage(), BridgeError::codeRefused().description());
    // Four attempts, each with its own adb steps: seconds apiece on a loaded machine.
    ASSERT_TRUE(waitUntil([&] { return bridge().gaveUpAwaitingRepair(); }, 60000));
    EXPECT_EQ(bridge().state(), State::Failed);
    EXPECT_EQ(bridge().failureMessage(),
              QStringLiteral("연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요."));
    // After giving up, nothing may be left that could retry by itself: no wanted serial, no
    // watchdog and no socket.
    EXPECT_EQ(bridge().connectFailures(), 4);
    EXPECT_FALSE(bridge().desiredSerial());
    EXPECT_FALSE(bridge().watchdogRunning());
    EXPECT_FALSE(bridge().hasSocket());
    // Counted from the phone's side, one per refused handshake. Agreement with the bridge's own 4
    // shows that each counted failure really reached the phone and none was counted twice.
    qsizetype rejected = 0;
    for (const QJsonObject &entry : companion.connectionLog())
        rejected += entry.value("event") == QStringLiteral("rejected");
    EXPECT_EQ(rejected, 4);

    // The coordinator keeps calling ensure: nothing happens until the code changes.
    companion.clearLogs();
    bridge().ensure(serial);
    QTest::qWait(600);
    EXPECT_TRUE(companion.connectionLog().isEmpty());
    bridge().deviceGone();  // no wanted phone any more: does not lift the give-up
    EXPECT_TRUE(bridge().gaveUpAwaitingRepair());

    // The right code in another spelling. Setting it lifts the give-up and resets the counter at
    // once, before any attempt is made.
    bridge().setToken(QStringLiteral("abcd-2345-efgh"));
    EXPECT_FALSE(bridge().gaveUpAwaitingRepair());
    EXPECT_EQ(bridge().connectFailures(), 0);
    connectNow();
}

TEST_F(BridgeConnectionTest, ACompanionThatDoesNotListenIsNamedWithoutTheSocketsOwnText)
{
    // The companion is installed and has a code, but start is not called, so the connection finds
    // nobody listening.
    companion.install();
    companion.setCode(code);
    bridge().connect(serial);
    ASSERT_TRUE(waitForState(State::Failed));
    EXPECT_EQ(waitedFailureMessage(), QStringLiteral("컴패니언 앱에 연결하지 못했어요."));
}

TEST_F(BridgeConnectionTest, AFailedHandshakeLeavesNoSocketSoRequestsFailAtOnce)
{
    readyPhone(companion);
    QJsonObject state = phoneState();
    // A ping without an answer holds the attempt between the open socket and the finished
    // handshake, which is the moment this test needs.
    state.insert("faults", QJsonObject{{"silent", QJsonArray{"ping"}}});
    companion.setState(state);
    bridge().connect(serial);
    // The socket ends while the handshake waits: no "connection lost" (it never was connected);
    // the handshake runs into its time limit.
    // The phone logs a connection before our side has read its handshake reply; the ping
    // arriving is what shows the socket open.
    ASSERT_TRUE(waitUntil([&] { return companion.receivedTypes().contains(QStringLiteral("ping")); }));
    companion.closeSockets(4003);
    ASSERT_TRUE(waitForState(State::Failed));
    EXPECT_EQ(waitedFailureMessage(), QStringLiteral("응답 시간이 초과되었습니다."));
    EXPECT_FALSE(bridge().hasSocket());
    QElapsedTimer clock;
    clock.start();
    // Without a socket the request must fail as disconnected straight away. Staying under 200 ms
    // tells this apart from waiting for a time limit.
    EXPECT_EQ(send(bridge(), QStringLiteral("device.status")).error(), BridgeError::disconnected());
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_EQ(BridgeError::disconnected().description(), QStringLiteral("브리지에 연결되어 있지 않습니다."));
}

// The handshake reply and the close arrive together: the socket changes state several times
// in one read, and the attempt still ends as one plain failure.
TEST_F(BridgeConnectionTest, ASocketClosedAsSoonAsItOpensIsAFailedAttempt)
{
    readyPhone(companion);
    QJsonObject state = phoneState();
    state.insert("faults", QJsonObject{{"close_on_open", 4003}});
    companion.setState(state);
    // The counter is not reset between explicit attempts, so it must equal the attempt number; a
    // close reported twice would push it past that. Three rounds stay below the four failures
    // after which the wrong-code test sees the bridge give up.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        bridge().connect(serial);
        ASSERT_TRUE(waitUntil([&] { return bridge().connectFailures() == attempt; }));
        EXPECT_EQ(bridge().state(), State::Failed);
        EXPECT_FALSE(bridge().hasSocket());
        QTest::qWait(50);  // a late queued wake-up of the finished attempt would land here
    }
}

TEST_F(BridgeConnectionTest, ReconnectsAfterTheSocketDropsWithoutCountingAFailure)
{
    readyPhone(companion);
    connectNow();
    companion.clearLogs();
    companion.closeSockets(4000);
    ASSERT_TRUE(waitForState(State::Failed));
    EXPECT_EQ(waitedFailureMessage(), QStringLiteral("연결이 끊겼습니다: 휴대폰이 연결을 닫았어요 (코드 4000)"));
    ASSERT_TRUE(waitForState(State::Connected));
    EXPECT_EQ(bridge().connectFailures(), 0);
    // The log was cleared before the drop, so ping as the first frame shows that the new socket
    // goes through the handshake again.
    EXPECT_EQ(companion.receivedTypes().first(), QStringLiteral("ping"));
}

TEST_F(BridgeConnectionTest, AnUnpluggedPhoneGoesIdleFailsWaitingRequestsAndConnectsAgainWhenBack)
{
    readyPhone(companion);
    connectNow();
    QJsonObject state = phoneState();
    // A silent call.recent keeps a request waiting for as long as the test needs one.
    state.insert("faults", QJsonObject{{"silent", QJsonArray{"call.recent"}}});
    companion.setState(state);
    std::optional<tl::expected<QJsonObject, BridgeError>> waiting;
    [](BridgeManager &b, auto &out) -> QCoro::Task<> { out = co_await b.request("call.recent"); }(bridge(), waiting);

    // The coordinator sees no ready phone: the bridge closes with "going away".
    bridge().deviceGone();
    // Checked without waiting: deviceGone must finish the open requests before it returns. The
    // close frame still has to travel to the phone, so that part is waited for below.
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(waiting->error(), BridgeError::disconnected());
    EXPECT_EQ(bridge().state(), State::Idle);
    EXPECT_FALSE(bridge().currentSerial());
    ASSERT_TRUE(waitUntil([&] { return companion.lastConnectionClosed(); }));
    EXPECT_EQ(companion.connectionLog().last().value("code").toInt(), 1001);

    companion.stop();
    simulator.setTransports({});
    // Time for a stray retry to show itself. With the phone gone on purpose, the bridge must stay
    // idle.
    QTest::qWait(400);
    EXPECT_EQ(bridge().state(), State::Idle);

    // The fault is taken out of the state before the app starts again; otherwise the refresh would
    // run into the silent call.recent.
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    companion.setState(phoneState());
    companion.start();
    connectNow();
}

TEST_F(BridgeConnectionTest, ConnectingToAnotherPhoneClosesTheOldSocketAndFailsItsRequests)
{
    // The product's time limit, so the old request ends at the switch (as disconnected) and not at its own limit,
    // also when the new phone's adb steps are slow.
    timing.requestTimeout = BridgeTiming().requestTimeout;
    const QString otherSerial = QStringLiteral("P7PRO");
    // Both phones are listed together, so the first one stays attached and only the choice of
    // serial causes the switch.
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}},
                             {otherSerial, QStringLiteral("device"), QStringLiteral("pixel"), {}}});
    CompanionSimulator other(simulator, QStringLiteral("pixel"));
    readyPhone(companion);
    readyPhone(other);
    connectNow();
    QJsonObject state = phoneState();
    state.insert("faults", QJsonObject{{"silent", QJsonArray{"call.recent"}}});
    companion.setState(state);
    std::optional<tl::expected<QJsonObject, BridgeError>> waiting;
    [](BridgeManager &b, auto &out) -> QCoro::Task<> { out = co_await b.request("call.recent"); }(bridge(), waiting);

    // Made after the first phone's refresh and before the switch, so the one signal waited for
    // belongs to the new phone.
    QSignalSpy refreshed(&bridge(), &BridgeManager::refreshFinished);
    bridge().ensure(otherSerial);
    ASSERT_TRUE(waitUntil([&] { return waiting.has_value(); }));
    EXPECT_EQ(waiting->error(), BridgeError::disconnected());
    // Connected, and the new phone's lists are read: a list read later would replace the event below.
    ASSERT_TRUE(waitUntil([&] { return refreshed.count() > 0; }));
    EXPECT_EQ(bridge().state(), State::Connected);
    EXPECT_EQ(bridge().currentSerial(), otherSerial);
    ASSERT_TRUE(waitUntil([&] { return companion.lastConnectionClosed(); }));
    EXPECT_EQ(companion.connectionLog().last().value("code").toInt(), 1001);
    // Events now come from the new phone only.
    other.push("notif.posted", {{"key", "from-pixel"}, {"package", "a.b"}, {"title", "x"}});
    ASSERT_TRUE(waitUntil([&] { return !bridge().notifications().isEmpty() && bridge().notifications()[0].key == "from-pixel"; }));
}

TEST_F(BridgeConnectionTest, PushEventsUpdateTheStateAndAOneTimeCodeIsOurOwnPrivateClipboardWrite)
{
    readyPhone(companion);
    int activations = 0;
    // Counts activations through a callback, so the test can tell how often a call brings the
    // application forward.
    bridge().setApplicationActivator([&] { ++activations; });
    connectNow();
    companion.clearLogs();

    companion.push("notif.posted", {{"key", "a"}, {"package", "x.y"}, {"title", "A"}});
    companion.push("notif.posted", {{"key", "b"}, {"package", "x.y"}, {"title", "B"}});
    // Posting key a again replaces the old entry and moves it to the front: a, then b, then a
    // gives the order a, b with the title A2.
    companion.push("notif.posted", {{"key", "a"}, {"package", "x.y"}, {"title", "A2"}});
    companion.push("notif.posted", {{"key", "c"}, {"package", "com.android.systemui"}, {"title", "C"}});
    companion.push("notif.removed", {{"key", "n1"}});
    companion.push("call.state", {{"state", "ringing"}, {"number", "01099998888"}, {"name", ""}, {"incoming", true}});
    // A second ringing event updates the active call's number but must not activate the
    // application again, so the count stays at 1.
    companion.push("call.state", {{"state", "ringing"}, {"number", "01011112222"}, {"incoming", true}});
    companion.push("media.update", {});
    // No app list has been read, so the icon is held back under its package name and does not
    // create an installed app.
    companion.push("apps.icons", {{"icons", QJsonArray{QJsonObject{{"package", "p.q"}, {"icon", "AAAA"}}}}});
    // Sent last as a fence: once the filter is alarms, the events before it have been applied.
    companion.push("notif.dnd.changed", {{"access", true}, {"filter", "alarms"}});
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == QStringLiteral("alarms"); }));

    QStringList keys;
    for (const BridgeNotification &n : bridge().notifications())
        keys.append(n.key);
    EXPECT_EQ(keys, (QStringList{"a", "b"}));
    EXPECT_EQ(bridge().notifications()[0].title, QStringLiteral("A2"));
    ASSERT_TRUE(bridge().activeCall());
    EXPECT_EQ(bridge().activeCall()->number, QStringLiteral("01011112222"));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(bridge().nowPlaying(), NowPlaying());
    EXPECT_EQ(bridge().pendingAppIcons().value("p.q"), QStringLiteral("AAAA"));
    EXPECT_TRUE(bridge().installedApps().isEmpty());

    companion.push("call.state", {{"state", "disconnected"}});
    // The text holds a bracketed prefix and a bracketed number; only the six digits 482913 may
    // reach the clipboard, not the sender's 1588.
    companion.push("sms.received", {{"body", "[Web발신] 인증번호 [482913]를 입력해 주세요"}, {"name", ""}, {"address", "1588"}});
    ASSERT_TRUE(waitUntil([&] { return Pasteboard::general().plainText() == QStringLiteral("482913"); }));
    EXPECT_FALSE(bridge().activeCall());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // This hint tells clipboard managers that honour it, such as the one in KDE Plasma, that the
    // content is a secret.
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    // The bridge remembers the change count of its own write, so that the write can be told apart
    // from a copy made by the user.
    EXPECT_EQ(bridge().lastSelfClipboardChange(), Pasteboard::general().changeCount());
    // An incoming message makes the bridge read the conversations again. The log was cleared after
    // connecting, so this is not the request of the first refresh.
    ASSERT_TRUE(waitUntil([&] { return companion.receivedTypes().contains(QStringLiteral("sms.conversations")); }));

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 3, QImage::Format_RGB32).save(&buffer, "PNG");
    // The undecodable image goes first and must leave the clipboard alone. It holds text at this
    // point, so hasImage turns true only with the valid 4 by 3 picture.
    companion.push("clipboard.image", {{"image", "not base64!"}});
    companion.push("clipboard.image", {{"image", QString::fromLatin1(png.toBase64())}});
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->mimeData()->hasImage(); }));
    EXPECT_EQ(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(), QSize(4, 3));
    EXPECT_EQ(bridge().lastSelfClipboardChange(), Pasteboard::general().changeCount());
}

TEST_F(BridgeConnectionTest, EveryCommandTravelsAsOneFrameAndTheCompanionAnswersWithItsReplyKeys)
{
    readyPhone(companion);
    QJsonObject state = phoneState();
    state.insert("contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "엄마"}, {"number", "01012345678"}}});
    state.insert("messages", QJsonObject{{"1", QJsonArray{QJsonObject{{"id", "m1"}, {"body", "안녕"}}}}});
    state.insert("parts", QJsonObject{{"p1", "iVBORw0KGgo="}});
    state.insert("media", QJsonObject{{"hasSession", true}, {"title", "노래"}});
    state.insert("apps", QJsonArray{QJsonObject{{"package", "com.kakao.talk"}, {"label", "카카오톡"}}});
    companion.setState(state);
    connectNow();
    companion.clearLogs();

    const QJsonObject contact{{"name", "김"}, {"org", ""}, {"note", ""}, {"phones", QJsonArray()}, {"emails", QJsonArray()}};
    // One row per command: what is sent, and the keys its reply must at least contain. An empty
    // key list asks only for a successful reply. A new command belongs in this table.
    const struct { const char *type; QJsonObject payload; QStringList replyKeys; } commands[] = {
        {"permissions.status", {}, {"sms", "contacts", "callLog", "phone", "notifications", "dndAccess", "defaultSms"}},
        {"notif.list", {}, {"notifications"}},
        {"notif.reply", {{"key", "n1"}, {"text", "응"}}, {}},
        {"notif.dismiss", {{"key", "n1"}}, {}},
        {"notif.dismissAll", {}, {}},
        {"notif.dnd.get", {}, {"access", "filter"}},
        {"notif.dnd.set", {{"filter", "alarms"}}, {"access", "filter"}},
        {"sms.conversations", {}, {"conversations"}},
        {"sms.messages", {{"threadId", "1"}}, {"messages"}},
        {"sms.send", {{"address", "010"}, {"body", "x"}}, {"ok"}},
        {"sms.sendGroup", {{"addresses", QJsonArray{"010", "011"}}, {"body", "x"}}, {"ok"}},
        {"mms.send", {{"addresses", QJsonArray{"010"}}, {"body", "x"}, {"image", "iVBORw0KGgo="}}, {"ok"}},
        {"mms.part", {{"partId", "p1"}}, {"image"}},
        {"call.recent", {}, {"calls"}},
        {"call.dial", {{"number", "010"}}, {}},
        {"call.dtmf", {{"digit", "5"}}, {}},
        {"call.audioRoute", {{"route", "speaker"}}, {}},
        {"call.mute", {{"muted", true}}, {}},
        {"call.answer", {}, {}},
        {"call.reject", {}, {}},
        {"call.hangup", {}, {}},
        {"device.status", {}, {"battery", "charging"}},
        {"device.ring", {}, {}},
        {"device.ring.stop", {}, {}},
        {"device.hotspot", {}, {"ok"}},
        {"media.status", {}, {"hasSession", "title"}},
        {"media.command", {{"action", "playpause"}}, {}},
        {"contacts.search", {{"query", "엄"}}, {"contacts"}},
        {"contacts.all", {}, {"contacts"}},
        {"contacts.detail", {{"id", "c1"}}, {"id", "name", "phones", "emails"}},
        {"contacts.add", contact, {"ok"}},
        {"contacts.update", [&] { QJsonObject update = contact; update.insert("id", "c1"); return update; }(), {"ok"}},
        {"contacts.delete", {{"id", "c1"}}, {"ok"}},
        {"clipboard.set", {{"kind", "text"}, {"text", "복사"}}, {}},
        {"apps.list", {}, {"apps"}},
    };
    QStringList sent;
    // Each reply is awaited before the next request goes out, so the companion's frames line up
    // with the table by index.
    for (const auto &command : commands) {
        const auto reply = QCoro::waitFor(bridge().request(QString::fromLatin1(command.type), command.payload));
        ASSERT_TRUE(reply) << command.type << ": " << reply.error().description().toStdString();
        for (const QString &key : command.replyKeys)
            EXPECT_TRUE(reply->contains(key)) << command.type << " lacks " << key.toStdString();
        sent.append(QString::fromLatin1(command.type));
    }
    const QList<QJsonObject> frames = companion.receivedFrames();
    ASSERT_EQ(frames.size(), sent.size());
    for (qsizetype index = 0; index < frames.size(); ++index) {
        // QJsonObject returns its keys sorted, so this comparison pins the frame to exactly these
        // three fields, with an empty payload still present as a field.
        EXPECT_EQ(frames[index].keys(), (QStringList{"id", "payload", "type"}));
        EXPECT_EQ(frames[index].value("type").toString(), sent[index]);
        EXPECT_EQ(frames[index].value("payload").toObject(), commands[index].payload);
    }
    EXPECT_EQ(bridge().state(), State::Connected);
}

// Typing goes through every partial code; none of them is a secret until an attempt sends the
// code, so a cleared "devices" leaves "adb devices -l" readable in every later line.
TEST_F(BridgeConnectionTest, ACodeIsMaskedInTheLogOnceTriedNotWhileTyped)
{
    // Known secrets are shared across the process. Other tests use the same code, and without this
    // reset the sample line would already be masked.
    LogRedaction::forgetSecrets();
    readyPhone(companion);
    // Sets each prefix in turn, as a text field does while someone types: a, ab, abc and so on.
    const auto typeKeyByKey = [&](const QString &text) {
        for (qsizetype length = 1; length <= text.size(); ++length)
            bridge().setToken(text.left(length));
    };
    typeKeyByKey(QStringLiteral("devices"));
    bridge().setToken({});
    const QString typed = QStringLiteral("abcd-2345-efgh");
    typeKeyByKey(typed);
    // Holds the code in its normalised and its typed form, plus the word devices, so one line
    // covers what must be masked and what must stay readable.
    const QString line = QStringLiteral("adb devices -l; ws://127.0.0.1/x?c=ABCD2345EFGH; typed abcd-2345-efgh");
    EXPECT_EQ(LogRedaction::redacted(line), line);
    EXPECT_TRUE(store->saved.isEmpty());

    connectNow();
    // The attempt makes both spellings secret. The keyring keeps the code as typed, hyphens
    // included, while devices was never tried and stays readable.
    EXPECT_EQ(LogRedaction::redacted(line), QStringLiteral("adb devices -l; ws://127.0.0.1/x?c=<redacted>; typed <redacted>"));
    EXPECT_EQ(store->saved, QStringList{typed});
}

TEST_F(BridgeConnectionTest, ACodeLeftInTheSettingsFileMovesIntoTheKeyring)
{
    // The old entry has to be in the settings before the bridge is first used, since asking for
    // the token below is what shows it moved.
    defaults.set(QStringLiteral("bridgeToken"), QStringLiteral("old-code-1234-5678"));
    defaults.synchronize();
    EXPECT_EQ(bridge().token(), QStringLiteral("old-code-1234-5678"));
    EXPECT_EQ(store->saved, QStringList{"old-code-1234-5678"});
    EXPECT_FALSE(defaults.hasStoredValue(QStringLiteral("bridgeToken")));
    // Without writing the removal out first, the file could still show the old content.
    defaults.synchronize();
    QFile file(folder.filePath(QStringLiteral("defaults.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("old-code"));
}

} // namespace

namespace {

TEST_F(BridgeConnectionTest, ACodeFromTheKeyringIsUsedWithoutAskingThePhone)
{
    keyringCode = QStringLiteral("abcd-2345-efgh");
    readyPhone(companion);
    // Drops the adb calls made so far, so the check below sees only those of this connection.
    simulator.clearInvocations();
    connectNow();
    EXPECT_EQ(bridge().token(), QStringLiteral("abcd-2345-efgh"));
    // The code came from the keyring, so a successful connection has nothing new to store there.
    EXPECT_TRUE(store->saved.isEmpty());
    for (const auto &invocation : simulator.invocations())
        EXPECT_FALSE(invocation.argv.contains(QStringLiteral("run-as"))) << invocation.argv.join(' ').toStdString();
}

} // namespace

namespace {

// At namespace scope because the handler below is a plain function and has no other place to put
// its lines.
QStringList bridgeLogLines;

void recordBridgeLog(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Compares the category names as text, not as pointers, and keeps only the bridge's own lines.
    if (QLatin1String(context.category) == QLatin1String(Log::bridge().categoryName()))
        bridgeLogLines.append(text);
}

// A keyring whose unlock prompt goes unanswered: the bridge connects with the phone's code, says
// that it waits, and asks the keyring to store only once it has answered, and only once a run.
TEST_F(BridgeConnectionTest, ALockedKeyringHoldsNeitherTheConnectionNorAsksToStoreBeforeItAnswers)
{
    // keyringHolds is what the locked keyring will reveal, with nullopt for no entry;
    // savedAfterUnlock is the full list of writes expected once it has answered.
    struct Case
    {
        const char *name;
        std::optional<QString> keyringHolds;
        QStringList savedAfterUnlock;
    };
    const QList<Case> cases = {
        {"empty keyring", std::nullopt, {code}},
        {"keyring with the same code", code, {}},
        {"keyring with an older code", QStringLiteral("OLDC-ODE1-2345"), {code}},
    };
    // The phone is prepared once and serves all three cases; only the bridge and the keyring are
    // renewed for each.
    readyPhone(companion);
    for (const Case &example : cases) {
        SCOPED_TRACE(example.name);
        // The old bridge goes first, so the next call of bridge() creates one that meets the
        // keyring settings below. The log lines are cleared too, or the waiting message of an
        // earlier case could satisfy this one.
        destroyBridge();
        keyringCode = example.keyringHolds;
        keyringLocked = true;
        bridgeLogLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordBridgeLog);
        connectNow();
        qInstallMessageHandler(previous);

        EXPECT_EQ(bridge().token(), code);
        EXPECT_TRUE(store->saved.isEmpty());
        EXPECT_TRUE(bridgeLogLines.contains(
            QStringLiteral("the keyring has not answered yet; reading the connection code from the phone meanwhile")))
            << bridgeLogLines.join('\n').toStdString();

        // The spy must exist before the unlock, or a quick answer could be missed.
        QSignalSpy loaded(&bridge(), &BridgeManager::tokenLoadFinished);
        store->unlock();
        ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }, 5000));
        // An empty or outdated keyring receives the code that just connected; one that already
        // holds it gets no write. An older code found there must not displace the one in use.
        EXPECT_EQ(store->saved, example.savedAfterUnlock);
        EXPECT_EQ(bridge().token(), code) << "the code in use stays";

        // Codes typed later in this run are used, but stored only once an attempt sends them.
        bridge().setToken(QStringLiteral("TYPE-DCOD-E123"));
        // Two codes in a row show that the latest becomes the token at once, while neither reaches
        // the keyring because no attempt has used them.
        bridge().setToken(QStringLiteral("SECO-NDTY-PED1"));
        EXPECT_EQ(bridge().token(), QStringLiteral("SECO-NDTY-PED1"));
        EXPECT_EQ(store->saved, example.savedAfterUnlock);
    }
}

} // namespace
