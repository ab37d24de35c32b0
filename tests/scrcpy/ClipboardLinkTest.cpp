/*
 * Drives a ClipboardLink against a simulated phone whose server sends chosen byte messages or
 * fails in a chosen way. The tests check the texts delivered, the adb commands run, the log lines
 * and whether the reverse tunnel is gone afterwards. start() and stop() are coroutines: some tests
 * wait for start() to end, others let it run and poll with waitUntil(). The phone is configured
 * before the link starts, and it is declared first so that it outlives the link.
 */
#include "ErrorLog.h"
#include "SimulatedPhone.h"

#include "scrcpy/ClipboardLink.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Holds a link together with the texts it has delivered. The callback captures this object's
// address, so a Link has to stay where it was built.
struct Link {
    std::unique_ptr<ClipboardLink> link;
    QStringList texts;

    explicit Link(std::chrono::milliseconds timeout = 12s)
    {
        auto created = ClipboardLink::create(QString::fromLatin1(SimulatedPhone::serial),
                                             [this](const QString &text) { texts << text; });
        // If creation fails, the pointer stays null.
        if (!created)
            return;
        link = std::move(*created);
        link->setConnectionTimeout(timeout);
    }
};

// Messages the phone sends right after connecting.
QJsonObject deviceMessages(const QStringList &hexMessages, int extraConnections = 0)
{
    return {{"device_messages", QJsonArray::fromStringList(hexMessages)}, {"extra_connections", extraConnections}};
}

} // namespace

TEST(ClipboardLink, DeliversPhoneClipboardTextsAndSkipsOtherMessages)
{
    SimulatedPhone phone;
    // A clipboard message is a zero type byte, a four-byte length with the high byte first, then
    // UTF-8 text: 00, 00000002, 6869 gives "hi". Six messages yield three texts. The one of length
    // zero is dropped, and those of type 1 and 2 give no text but must be consumed to their exact
    // end, or the next message would be read from the wrong byte. In the last one the invalid byte
    // ff becomes U+FFFD and the A after it survives.
    phone.configureServer(deviceMessages({"00000000026869", "0000000000", "010000000000000001", "020001000102",
                                          "0000000003eab080", "0000000002ff41"},
                                         1));
    Link link;
    link.link->start();
    ASSERT_TRUE(waitUntil([&] { return link.texts.size() == 3; }));
    EXPECT_EQ(link.texts, QStringList({"hi", "가", QString(QChar(0xFFFD)) + "A"}));

    // One session means one server launch. The whole command is compared, with the session id
    // taken from the link because it differs between sessions.
    const QStringList launch = phone.commandLinesContaining(QStringLiteral("app_process"));
    ASSERT_EQ(launch.size(), 1);
    EXPECT_EQ(launch.first(),
              QStringLiteral("-s R58M shell CLASSPATH=/data/local/tmp/scrcpy-server.jar app_process / "
                             "com.genymobile.scrcpy.Server 4.0 scid=%1 log_level=error video=false audio=false "
                             "control=true tunnel_forward=false send_device_meta=true send_dummy_byte=false "
                             "cleanup=true clipboard_autosync=true power_on=false")
                  .arg(link.link->sessionId()));
    QCoro::waitFor(link.link->stop());
    // A second stop must do nothing more: the removal command is still counted once.
    QCoro::waitFor(link.link->stop());
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("--remove")).size(), 1);
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
}

// A message the link cannot read ends its session: logged, the socket closed (so nothing
// the phone still sends piles up), and a new session takes over after a pause.
TEST(ClipboardLink, ABrokenSessionIsLoggedClosedAndReplaced)
{
    // Each case sends a valid "z", then a broken message, then "hi". The broken one has either the
    // unknown type 3 or the length ffffffff, which is 4294967295 and must be refused rather than
    // waited for.
    const struct {
        QStringList messages;
        QString logLine;
    } cases[] = {
        {{"00000000017a", "03", "00000000026869"},
         "clipboard link failed: 기기가 잘못된 데이터를 보냈습니다: 알 수 없는 기기 메시지 유형 3"},
        {{"00000000017a", "00ffffffff", "00000000026869"},
         "clipboard link failed: 기기가 잘못된 데이터를 보냈습니다: 클립보드 메시지 길이 4294967295 바이트"},
    };
    for (const auto &test : cases) {
        SimulatedPhone phone;
        phone.configureServer(deviceMessages(test.messages));
        ErrorLog log;
        Link link;
        // Short pauses let the replacement session start within the test.
        link.link->setRetryDelays(100ms, 400ms);
        link.link->start();
        // Read right after start(), while the first session is current; the replacement brings
        // another id.
        const QString firstSession = link.link->sessionId();
        ASSERT_TRUE(waitUntil([&] { return link.texts.size() >= 2; })) << qPrintable(link.texts.join(','));
        // The phone sends the same list to every session, so the two "z" come from two sessions.
        // Reading on past the broken message would have put "hi" in second place.
        EXPECT_EQ(link.texts.mid(0, 2), QStringList({"z", "z"})) << "the message after the broken one is never read";
        EXPECT_TRUE(log.lines().contains(test.logLine)) << qPrintable(log.lines().join('\n'));
        EXPECT_TRUE(waitUntil([&] { return phone.serverExit(firstSession) == QStringLiteral("control socket closed"); }))
            << qPrintable(phone.serverExit(firstSession));
        EXPECT_NE(link.link->sessionId(), firstSession);
        QCoro::waitFor(link.link->stop());
        EXPECT_TRUE(waitUntil([&] { return phone.simulator().reverses().isEmpty(); }));
    }
}

// While the phone stays unreachable, each new attempt waits twice as long as the last.
TEST(ClipboardLink, RetriesWithAGrowingPause)
{
    SimulatedPhone phone;
    phone.configureServer({{"connect", false}});
    // With a phone that does not connect, each attempt lasts about the 200 ms timeout plus the
    // launch. The 10 s ceiling on pauses is too high to matter in four attempts.
    Link link(200ms);
    link.link->setRetryDelays(300ms, 10s);
    link.link->start();
    // Collects the times of the server launches from the recorded adb calls; each launch marks one
    // attempt.
    const auto launches = [&] {
        QList<double> times;
        for (const auto &invocation : phone.simulator().invocations()) {
            if (invocation.argv.join(' ').contains(QStringLiteral("app_process")))
                times.append(invocation.time);
        }
        return times;
    };
    ASSERT_TRUE(waitUntil([&] { return launches().size() >= 4; }, 20000));
    QCoro::waitFor(link.link->stop());
    const QList<double> times = launches();
    // Four launches give three gaps. Each contains the same attempt time, which cancels out in the
    // subtraction: the pauses alone differ by 1.2 - 0.3 = 0.9 s, and the limit of 0.6 leaves room
    // for jitter.
    const double firstGap = times[1] - times[0];
    const double thirdGap = times[3] - times[2];
    // Pauses of 0.3, 0.6 and 1.2 s after equal failed starts.
    EXPECT_GT(thirdGap - firstGap, 0.6) << firstGap << " s, then " << thirdGap << " s";
    EXPECT_TRUE(waitUntil([&] { return phone.simulator().reverses().isEmpty(); }));
}

// Without the server file nothing the phone could run exists: the link says so once and stops,
// instead of trying again after every pause.
TEST(ClipboardLink, StopsWhenTheServerFileIsMissing)
{
    SimulatedPhone phone;
    ASSERT_TRUE(QFile::remove(phone.simulator().resourceDir() + QStringLiteral("/scrcpy-server-v4.0")));
    ErrorLog log;
    Link link;
    link.link->setRetryDelays(20ms, 40ms);
    link.link->start();
    // At pauses of 20 to 40 ms, 600 ms would fit many more attempts, so a single failure line
    // shows that the link gave up.
    QTest::qWait(600);
    EXPECT_EQ(log.lines().filter(QStringLiteral("clipboard link failed")).size(), 1) << qPrintable(log.lines().join('\n'));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("clipboard link stops: no server to run on the phone")));
    QCoro::waitFor(link.link->stop());
}

TEST(ClipboardLink, APhoneThatNeverConnectsIsReleasedAfterTheTimeout)
{
    SimulatedPhone phone;
    phone.configureServer({{"connect", false}});
    Link link(600ms);
    // Here start() is waited for to its end: it returns after the failed first attempt, with the
    // tunnel already removed.
    QCoro::waitFor(link.link->start());
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("--remove")).size(), 1);
    EXPECT_TRUE(link.texts.isEmpty());
}

TEST(ClipboardLink, APhoneThatConnectsButNeverSendsItsNameIsGivenUp)
{
    SimulatedPhone phone;
    // The socket does connect in this case, so the timeout has to cover the wait for the device
    // name as well.
    phone.configureServer({{"withhold_device_name", true}});
    ErrorLog log;
    Link link(500ms);
    // A pause of 10 s keeps a second attempt from making a new tunnel while the test checks that
    // the first is gone.
    link.link->setRetryDelays(10s, 10s);
    bool startEnded = false;
    // The callback runs when the start coroutine finishes, which lets the test wait with a limit
    // instead of hanging if it never does.
    QCoro::connect(link.link->start(), link.link.get(), [&] { startEnded = true; });
    ASSERT_TRUE(waitUntil([&] { return startEnded; }, 10000));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("clipboard link failed: 시간 초과: 클립보드 연결 실패")))
        << qPrintable(log.lines().join('\n'));
    EXPECT_TRUE(waitUntil([&] { return phone.simulator().reverses().isEmpty(); }));
    QCoro::waitFor(link.link->stop());
}

TEST(ClipboardLink, StopDuringStartEndsTheStartAndLeavesNoTunnel)
{
    SimulatedPhone phone;
    phone.configureServer({{"connect_delay", 1.0}});
    Link link;
    bool startEnded = false;
    QCoro::connect(link.link->start(), link.link.get(), [&] { startEnded = true; });
    // The stop falls at about 300 ms, well before the phone's connection, which is delayed by one
    // second.
    QTest::qWait(300);
    QCoro::waitFor(link.link->stop());
    EXPECT_TRUE(waitUntil([&] { return startEnded; }, 5000));
    // Waits past the moment of the delayed connection, which must neither bring back the tunnel
    // nor deliver a text.
    QTest::qWait(1500);
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
    EXPECT_TRUE(link.texts.isEmpty());
}

// The stop comes while the phone is still making the tunnel: the removal it runs comes first, so
// the start removes the tunnel once it is made.
TEST(ClipboardLink, StopWhileTheTunnelIsMadeLeavesNoTunnel)
{
    SimulatedPhone phone;
    // Only the tunnel's making waits; its removal runs at once.
    const QString makeTunnel = QStringLiteral("-s R58M reverse");
    phone.simulator().hold(makeTunnel);
    phone.simulator().setDelay(QStringLiteral("-s R58M reverse --remove"), 0);
    Link link;
    bool startEnded = false;
    QCoro::connect(link.link->start(), link.link.get(), [&] { startEnded = true; });
    // Once the command is recorded, the making of the tunnel is under way but held, which is the
    // moment the stop has to hit.
    ASSERT_TRUE(waitUntil([&] { return !phone.commandLinesContaining(QStringLiteral("reverse localabstract")).isEmpty(); }));
    QCoro::waitFor(link.link->stop());
    // The tunnel can come into being only now, after stop() has finished, so its removal is left
    // to the start.
    phone.simulator().release(makeTunnel);
    EXPECT_TRUE(waitUntil([&] { return startEnded; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return phone.simulator().reverses().isEmpty(); }, 5000));
    EXPECT_TRUE(phone.commandLinesContaining(QStringLiteral("app_process")).isEmpty()) << "no server after the stop";
}

// With no session begun there is no tunnel to remove, so stop() must not touch adb at all.
TEST(ClipboardLink, StopWithoutStartRunsNoAdb)
{
    SimulatedPhone phone;
    Link link;
    QCoro::waitFor(link.link->stop());
    EXPECT_TRUE(phone.commandLines().isEmpty());
}
