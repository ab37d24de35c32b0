/*
 * Runs the mirroring engine against a simulated phone and checks both ends: the options and
 * control messages the phone recorded, and the state, frames, clipboard and sound on the desktop.
 * Helpers read the newest server run's messages as hex strings, which tests compare with expected
 * messages built here. Engine and phone work asynchronously, so tests wait for a state or message
 * before asserting, and use fixed waits to show that something does not happen. SetUp() configures
 * a looping clip; a test that needs other phone behaviour configures it again before the start it
 * should affect.
 */
#include "PipeWireSession.h"
#include "support/TestEnvironment.h"
#include "ScriptedControllers.h"
#include "SimulatedPhone.h"
#include "clipboard/Pasteboard.h"
#include "engine/GamepadBridge.h"
#include "engine/ScrcpyEngine.h"
#include "platform/UserDefaults.h"
#include "scrcpy/HIDDevice.h"
#include "support/ScriptedClipboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>

#include <gtest/gtest.h>

namespace {

const QString serial = QString::fromLatin1(SimulatedPhone::serial);
// Bounds only a loaded machine, where each simulated adb run of a start takes seconds.
constexpr int waitMs = 30000;

// Session ids of the phone's server runs, oldest first. A run counts once its options are
// recorded: its folder appears a moment earlier, and without a start time it would sort first.
QStringList sessions(SimulatedPhone &phone)
{
    const QString folder = phone.simulator().stateDir() + QStringLiteral("/phones/") + serial + QStringLiteral("/scrcpy/");
    QStringList ids = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ids.removeIf([&](const QString &id) { return !QFileInfo::exists(folder + id + QStringLiteral("/options.json")); });
    const auto started = [&](const QString &id) { return QFileInfo(folder + id + QStringLiteral("/options.json")).lastModified(); };
    std::sort(ids.begin(), ids.end(), [&](const QString &a, const QString &b) { return started(a) < started(b); });
    return ids;
}

// Empty until a run has recorded its options, so waits can poll it right after a start. After a
// restart it switches to the new run, and the old run's messages need its id.
QStringList lastSessionMessages(SimulatedPhone &phone)
{
    const QStringList ids = sessions(phone);
    return ids.isEmpty() ? QStringList() : phone.controlMessages(ids.last());
}

// Needs at least one recorded run, since constLast() requires a list that is not empty; callers
// wait for streaming first.
QJsonObject lastSessionOptions(SimulatedPhone &phone)
{
    return phone.serverOptions(sessions(phone).constLast()).value("options").toObject();
}

// Device message carrying the phone's clipboard text.
QString clipboardDeviceMessage(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Type 00, the length as eight hex digits, then the text. The length counts UTF-8 bytes, not
    // characters: "é" gives 00 00000002 c3a9.
    return QStringLiteral("00%1%2").arg(utf8.size(), 8, 16, QLatin1Char('0')).arg(QString::fromLatin1(utf8.toHex()));
}

// Type 00, the action (00 down, 01 up), then keycode 3 in four bytes. One sendKeycode(3, 0)
// produces this message and the next.
const QString homeDown = QStringLiteral("0000000000030000000000000000");
const QString homeUp = QStringLiteral("0001000000030000000000000000");
// Type 0c, device id 0001 and two further ids of two bytes. Matching by prefix keeps the tests
// independent of the rest of the create message; the gamepad is device 0002.
const QString keyboardCreatePrefix = QStringLiteral("0c000118d14ee7");
const QString gamepadCreatePrefix = QStringLiteral("0c0002054c05c4");
const QString gamepadDestroy = QStringLiteral("0e0002");

// 30 frames at 30 fps make one second of video. Looping keeps the stream alive however long a test
// waits.
QJsonObject loopingClip(int width = 640, int height = 360)
{
    return {{"width", width}, {"height", height}, {"fps", 30}, {"frames", 30}, {"loop", true}};
}

QJsonObject with(QJsonObject settings, const QString &key, const QJsonValue &value)
{
    settings.insert(key, value);
    return settings;
}

qsizetype countStartingWith(const QStringList &messages, const QString &prefix)
{
    return std::count_if(messages.cbegin(), messages.cend(),
                         [&](const QString &message) { return message.startsWith(prefix); });
}

// Type 09, the sequence in 16 hex digits, the paste flag, the UTF-8 length in eight, then the
// text. Sequence 1 without paste and the text "a" gives 09 0000000000000001 00 00000001 61.
QString setClipboardHex(quint64 sequence, bool paste, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return QStringLiteral("09%1%2%3%4")
        .arg(sequence, 16, 16, QLatin1Char('0'))
        .arg(paste ? QStringLiteral("01") : QStringLiteral("00"))
        .arg(utf8.size(), 8, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(utf8.toHex()));
}

class ScrcpyEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TestEnvironment::useFixtureEnvironment(QStringLiteral("pipewire")); }

    void startMirroring() { engine.start(serial, 2400, 14000000, 60); }

    bool waitForState(ScrcpyEngine::State state)
    {
        return QTest::qWaitFor([&] { return engine.state() == state; }, waitMs);
    }

    // The input view creates the keyboard before every key; the phone sees it once the
    // control connection is open.
    bool waitForKeyboardOnPhone()
    {
        return QTest::qWaitFor(
            [&] {
                // Repeating this on each poll does not disturb the message counts, because a
                // session sends one create however often it is asked.
                engine.createKeyboard();
                return countStartingWith(lastSessionMessages(phone), keyboardCreatePrefix) > 0;
            },
            waitMs);
    }

    bool waitForControlMessage(const QString &message)
    {
        return QTest::qWaitFor([&] { return lastSessionMessages(phone).contains(message); }, waitMs);
    }

    void SetUp() override { phone.configureServer(loopingClip()); }

    // Declared before the engine, so the engine is destroyed first and the phone outlives it.
    SimulatedPhone phone;
    ScrcpyEngine engine;
};

TEST_F(ScrcpyEngineTest, StreamsThePhoneScreenAndStops)
{
    // Stopping an engine that was not started leaves it idle; stopped is reserved for a session
    // that had begun.
    engine.stop();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::idle);
    QSignalSpy stateChanges(&engine, &ScrcpyEngine::stateChanged);
    startMirroring();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::starting);

    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming)) << engine.failureMessage().toStdString();
    EXPECT_EQ(engine.videoSize(), QSize(640, 360));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.frameCount() >= 20; }, waitMs));
    // Counting frames shows that decoding runs; the sink is checked separately to show that
    // pictures also reach the display.
    QVideoSink *sink = engine.displayLayer()->videoSink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, waitMs));
    EXPECT_EQ(sink->videoFrame().size(), QSize(640, 360));

    const QJsonObject options = lastSessionOptions(phone);
    EXPECT_EQ(options.value("max_size").toInt(), 2400);
    EXPECT_EQ(options.value("video_bit_rate").toInt(), 14000000);
    EXPECT_EQ(options.value("max_fps").toDouble(), 60.0);
    EXPECT_TRUE(options.value("audio").toBool());

    engine.stop();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::stopped);
    // Read after stop() returned. The 200 ms further down would bring about six more frames at 30
    // fps if the old session still delivered any.
    const int framesAtStop = engine.frameCount();
    // The reverse tunnel is removed in the background after stop() has already reported stopped,
    // hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return phone.simulator().reverses().isEmpty(); }, waitMs));
    QTest::qWait(200);
    EXPECT_EQ(engine.frameCount(), framesAtStop);
    // The size of the last picture survives the stop, while the state changes.
    EXPECT_EQ(engine.videoSize(), QSize(640, 360));
    EXPECT_EQ(stateChanges.count(), 3) << "starting, streaming, stopped";
    engine.stop();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::stopped);
}

TEST_F(ScrcpyEngineTest, SendsKeysAndTextToThePhone)
{
    startMirroring();
    engine.createKeyboard();
    ASSERT_TRUE(waitForKeyboardOnPhone()) << "a create dropped before the control connection is sent again";
    for (int key = 0; key < 5; ++key)
        engine.createKeyboard();

    engine.sendKeycode(3, 0);
    engine.backOrScreenOn();
    // Sends nothing: the expected list goes straight from 0401 to the message for "hello".
    engine.sendText(QString());
    engine.sendText(QStringLiteral("hello"));
    // The line break passes through unchanged, so the length is four bytes: 61 0d 0a 62.
    engine.sendText(QStringLiteral("a\r\nb"));
    // Text beyond ASCII travels as a clipboard message with the paste flag set, and as the first
    // such message it has sequence 1.
    engine.sendText(QStringLiteral("café"));
    const QString cafe = setClipboardHex(1, true, QStringLiteral("café"));
    // This is the last message sent, so once it has arrived the ones before it are in the list
    // too.
    ASSERT_TRUE(waitForControlMessage(cafe)) << lastSessionMessages(phone).join(' ').toStdString();

    QStringList messages = lastSessionMessages(phone);
    EXPECT_EQ(countStartingWith(messages, keyboardCreatePrefix), 1);
    // Drops whatever the session sent before the first key, such as the keyboard create, so the
    // rest can be compared exactly and in order.
    messages.erase(messages.begin(), messages.begin() + messages.indexOf(homeDown));
    EXPECT_EQ(messages, QStringList({homeDown, homeUp, "0400", "0401", "010000000568656c6c6f", "0100000004610d0a62",
                                     cafe}));
}

// Keys pressed in the same turn as a stop still reach the phone: the session stops only after
// the messages made before it were written, and its control socket closes once they are out.
TEST_F(ScrcpyEngineTest, MessagesSentJustBeforeStopReachThePhone)
{
    startMirroring();
    // Shows that the control connection is open; without it the key messages could be dropped for
    // a reason unrelated to the stop.
    ASSERT_TRUE(waitForKeyboardOnPhone());
    engine.sendKeycode(3, 0);
    engine.stop();
    EXPECT_TRUE(waitForControlMessage(homeDown));
    EXPECT_TRUE(waitForControlMessage(homeUp));
}

TEST_F(ScrcpyEngineTest, CreatesTheKeyboardAgainInEachSession)
{
    startMirroring();
    ASSERT_TRUE(waitForKeyboardOnPhone());
    // Remembered now, because lastSessionMessages() reads the second run once that exists.
    const QString firstSession = sessions(phone).constLast();
    startMirroring();
    // Without this wait the next one would be satisfied at once by the create that the first
    // session already sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sessions(phone).size() == 2; }, waitMs));
    ASSERT_TRUE(waitForKeyboardOnPhone());
    EXPECT_EQ(countStartingWith(phone.controlMessages(firstSession), keyboardCreatePrefix), 1);
    EXPECT_EQ(countStartingWith(lastSessionMessages(phone), keyboardCreatePrefix), 1);
}

TEST_F(ScrcpyEngineTest, CreatesAndDestroysTheVirtualGamepad)
{
    startMirroring();
    engine.setGamepadConnected(true);
    EXPECT_TRUE(engine.gamepadConnected());
    // Exactly one create is expected although the poll calls createGamepad() repeatedly.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            engine.createGamepad();
            return countStartingWith(lastSessionMessages(phone), gamepadCreatePrefix) == 1;
        },
        waitMs));
    // Must add nothing; an extra create here would make the later count of two wrong.
    engine.createGamepad();

    engine.setGamepadConnected(false);
    // A repeated disconnect sends no second destroy, which the count of one below confirms.
    engine.setGamepadConnected(false);
    EXPECT_FALSE(engine.gamepadConnected());
    ASSERT_TRUE(waitForControlMessage(gamepadDestroy));
    // The destroy lets the gamepad be created anew, although the connected flag is still false
    // here. This call is made once, since the control connection is known to be open.
    engine.createGamepad();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return countStartingWith(lastSessionMessages(phone), gamepadCreatePrefix) == 2; }, waitMs));
    const QStringList messages = lastSessionMessages(phone);
    EXPECT_EQ(messages.count(gamepadDestroy), 1);
    EXPECT_TRUE(messages.last().startsWith(gamepadCreatePrefix)) << "created again after the destroy";

    engine.setGamepadConnected(true);
    // Stopping also clears the connected flag, without a call to setGamepadConnected(false).
    engine.stop();
    EXPECT_FALSE(engine.gamepadConnected());
}

TEST_F(ScrcpyEngineTest, ControllerInputReachesThePhoneAsGamepadReports)
{
    ScriptedControllers controllers;
    GamepadBridge bridge(&controllers);
    // Wired as the mirror window wires it.
    bridge.onConnect = [&] { engine.setGamepadConnected(true); };
    bridge.onDisconnect = [&] { engine.setGamepadConnected(false); };
    // The create comes before every report, because a report names a device the phone must already
    // know. Repeated creates within a session are not sent.
    bridge.onState = [&](const HIDGamepad::State &state) {
        engine.createGamepad();
        engine.send(HIDDevice::gamepad().inputMessage(HIDGamepad::report(state)));
    };
    startMirroring();
    bridge.start();
    // The bridge's callback runs within this call, so the flag can be checked without waiting.
    controllers.connectController(1);
    EXPECT_TRUE(engine.gamepadConnected());

    // The player presses A from the start, before the phone's control connection exists.
    GameControllerReading pressed;
    pressed.a = true;
    // Type 0d, device 0002, length 0008, then the eight report bytes for a reading in which A
    // alone is pressed.
    const QString report = QStringLiteral("0d000200087f7f7f7f00000100");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Pressed again on each poll, since a report made before the control connection opens
            // may not reach the phone.
            controllers.change(1, pressed);
            return lastSessionMessages(phone).contains(report);
        },
        waitMs));
    // Read once the report is there, so the list covers everything sent before it and its first
    // entry shows which message opened the session.
    QStringList messages = lastSessionMessages(phone);
    EXPECT_EQ(countStartingWith(messages, gamepadCreatePrefix), 1);
    EXPECT_TRUE(messages.first().startsWith(gamepadCreatePrefix)) << "the gamepad exists before its first report";

    controllers.disconnectController(1);
    EXPECT_FALSE(engine.gamepadConnected());
    EXPECT_TRUE(waitForControlMessage(gamepadDestroy));
}

TEST_F(ScrcpyEngineTest, KeepsTheClipboardsInStepBothWays)
{
    const QString fromPhone = QStringLiteral("폰에서 복사한 글");
    // The phone offers its own text when it connects and reports back each text it is given, so
    // both directions run in one session.
    phone.configureServer(with(with(loopingClip(), "device_messages", QJsonArray{clipboardDeviceMessage(fromPhone)}),
                                 "echo_clipboard", true));
    Pasteboard &pasteboard = Pasteboard::general();
    // Text that was on the desktop before the session must stay there; the loop over all messages
    // below looks for its bytes.
    pasteboard.setPlainText(QStringLiteral("before the session"));

    startMirroring();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.plainText() == fromPhone; }, waitMs));

    const QString copied = QStringLiteral("데스크톱에서 복사");
    pasteboard.setPlainText(copied);
    // Sequence 1 also shows that the phone's text, written to the pasteboard just before, was not
    // sent back as a clipboard message.
    const QString sent = setClipboardHex(1, false, copied);
    ASSERT_TRUE(waitForControlMessage(sent));

    // The phone's echo, the same text copied again and its decomposed form are not sent back.
    pasteboard.setPlainText(copied);
    pasteboard.setPlainText(copied.normalized(QString::NormalizationForm_D));
    // Leaves time for a wrongly sent copy to arrive before counting; checking at once would pass
    // even if one were on its way.
    QTest::qWait(1500);
    EXPECT_EQ(countStartingWith(lastSessionMessages(phone), "09"), 1);

    // The phone's report of typed text leaves the desktop clipboard alone.
    engine.sendText(QStringLiteral("안녕하세요"));
    // Typed text shares the sequence counter with copies, so this paste is number 2.
    ASSERT_TRUE(waitForControlMessage(setClipboardHex(2, true, QStringLiteral("안녕하세요"))));
    QTest::qWait(1500);
    // Still the decomposed form set last: neither the typed text nor the phone's report of it
    // replaced the desktop's text.
    EXPECT_EQ(pasteboard.plainText(), copied.normalized(QString::NormalizationForm_D));
    const QStringList messages = lastSessionMessages(phone);
    EXPECT_EQ(countStartingWith(messages, "09"), 2) << messages.join(' ').toStdString();
    for (const QString &message : messages)
        EXPECT_FALSE(message.contains(QString::fromLatin1(QByteArray("before the session").toHex())));

    // Sequence numbers keep growing across sessions.
    // The phone sends its clipboard again on connecting; the desktop copies after it arrived.
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pasteboard.plainText() == fromPhone; }, waitMs));
    pasteboard.setPlainText(QStringLiteral("second session"));
    // Number 3 in a new session: a restart does not reset the counter.
    EXPECT_TRUE(waitForControlMessage(setClipboardHex(3, false, QStringLiteral("second session"))));
}

// A Wayland compositor refuses the phone's text without fresh input: the desktop keeps its older
// text, which never goes over the phone's; a desktop copy made after it does.
TEST_F(ScrcpyEngineTest, ARefusedWriteWhileThePhonesTextIsNewestSendsNothingToThePhone)
{
    QTemporaryDir secrets;
    // The pasteboard takes ownership through the unique_ptr. The raw pointer stays for scripting
    // and must not be deleted or used after the pasteboard is gone.
    auto *compositor = new ScriptedClipboard;
    Pasteboard pasteboard(std::unique_ptr<ClipboardBackend>(compositor), CopiedSecrets(secrets.path()));
    // A second engine with its own pasteboard, which keeps the shared one out of this test.
    // Declared after that pasteboard, so it is destroyed first.
    ScrcpyEngine refusing(pasteboard);
    compositor->announceText(QStringLiteral("DESKTOP-F"));
    phone.configureServer(with(loopingClip(), "device_messages", QJsonArray{clipboardDeviceMessage(QStringLiteral("PHONE-5"))}));

    refusing.start(serial, 2400, 14000000, 60);
    // The phone's text has arrived and its write is waiting for the compositor's answer; answering
    // earlier would have no write to refuse.
    ASSERT_TRUE(QTest::qWaitFor([&] { return compositor->waitingWrites() == 1; }, waitMs));
    compositor->answer(false);
    // The older desktop text is announced once more after the refusal. Taking this for a new copy
    // would send it over the phone's newer text.
    compositor->announceAgain();
    QTest::qWait(1500);
    EXPECT_EQ(countStartingWith(lastSessionMessages(phone), "09"), 0) << lastSessionMessages(phone).join(' ').toStdString();

    compositor->announceText(QStringLiteral("DESKTOP-G"));
    // Sequence 1 confirms that no clipboard message went out before this copy.
    EXPECT_TRUE(waitForControlMessage(setClipboardHex(1, false, QStringLiteral("DESKTOP-G"))));
    refusing.stop();
}

TEST_F(ScrcpyEngineTest, RestartsAtAnyTime)
{
    startMirroring();
    // Replaces the first start in the same turn, before the event loop has run.
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    EXPECT_EQ(sessions(phone).size(), 1) << "the first start was replaced before it launched a server";
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.frameCount() >= 5; }, waitMs));

    // Applies to the next server run; the different size tells the new session's video from the
    // old one's.
    phone.configureServer(loopingClip(320, 240));
    // Each start raises the generation, and it does so at once, before the new session is
    // streaming.
    const int generation = engine.generation();
    startMirroring();
    EXPECT_GT(engine.generation(), generation);
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::starting);
    // The frame count restarts at once, unlike the video size, which waits for the new session.
    EXPECT_EQ(engine.frameCount(), 0);
    EXPECT_EQ(engine.videoSize(), QSize(640, 360)) << "kept until the new session reports its size";
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    EXPECT_EQ(engine.videoSize(), QSize(320, 240));
    const QStringList ids = sessions(phone);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return phone.simulator().reverses().size() == 1; }, waitMs))
        << "the replaced session's tunnel is removed";
    // The tunnel that remains has to belong to the newest session; a count of one alone would also
    // fit a leftover of the old one.
    EXPECT_TRUE(phone.simulator().reverses().first().toObject().value("from").toString().endsWith(ids.last()));
}

TEST_F(ScrcpyEngineTest, FailsWithTheSessionsReason)
{
    // An unsupported codec id makes the session fail after the server has started, and the id
    // comes back in the message in hex.
    phone.configureServer(with(loopingClip(), "video_codec_id", 0x12345678));
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::failed));
    EXPECT_EQ(engine.failureMessage(), QStringLiteral("지원하지 않는 코덱입니다 (0x12345678)."));
    QTest::qWait(300);
    // Stopping after a failure leaves the state at failed, so the failure is not hidden by a later
    // stop.
    engine.stop();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::failed);
}

TEST_F(ScrcpyEngineTest, StopWhileStartingEndsStopped)
{
    startMirroring();
    engine.stop();
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::stopped);
    // Gives the abandoned start time to show itself as a late state change or a server run.
    QTest::qWait(500);
    EXPECT_EQ(engine.state(), ScrcpyEngine::State::stopped);
    EXPECT_TRUE(sessions(phone).isEmpty()) << "the stopped start never launched a server";
}

TEST_F(ScrcpyEngineTest, FailsWhenTheSessionCannotBeCreated)
{
    // Without the adb file no session can be created, so the failure comes before any server runs.
    ASSERT_TRUE(QFile::remove(phone.simulator().adbPath()));
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::failed));
    EXPECT_TRUE(engine.failureMessage().startsWith(QStringLiteral("번들 리소스를 찾을 수 없습니다")))
        << engine.failureMessage().toStdString();
}

TEST_F(ScrcpyEngineTest, FailsWhenThePhoneEndsTheStream)
{
    // The clip plays once and then the phone closes the connection, which counts as a failure
    // because nobody called stop().
    phone.configureServer(with(with(loopingClip(), "loop", false), "close_after_frames", true));
    startMirroring();
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.state() == ScrcpyEngine::State::failed; }, waitMs));
    EXPECT_EQ(engine.failureMessage(), QStringLiteral("기기와의 연결이 종료되었습니다."));
    // All 30 frames are counted: the closing connection does not cut off frames sent before it.
    EXPECT_EQ(engine.frameCount(), 30);
}

TEST_F(ScrcpyEngineTest, AppWindowsMirrorANewDisplayWithoutSound)
{
    startMirroring();
    // Replaces the start just above, so the options checked below must come from the new display
    // and not from the plain mirroring.
    engine.startOnNewDisplay(serial, 1080, 2340, 420);
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    const QJsonObject options = lastSessionOptions(phone);
    // Width, height and density travel as one option in the form 1080x2340/420.
    EXPECT_EQ(options.value("new_display").toString(), QStringLiteral("1080x2340/420"));
    // The longer side of the display, so the limit does not shrink the picture.
    EXPECT_EQ(options.value("max_size").toInt(), 2340);
    EXPECT_EQ(options.value("video_bit_rate").toInt(), 12000000);
    EXPECT_FALSE(options.value("audio").toBool());
}

TEST_F(ScrcpyEngineTest, StoredAudioForwardingOffStartsWithoutSound)
{
    // The third case stores the string "false", not a boolean, and counts as enabled: only a real
    // false turns the sound off.
    const struct {
        QJsonValue stored;
        bool audio;
    } cases[] = {{QJsonValue(false), false}, {QJsonValue(true), true}, {QJsonValue("false"), true}};
    for (const auto &c : cases) {
        UserDefaults::standard().set(QStringLiteral("audioForwarding"), c.stored);
        EXPECT_EQ(ScrcpyEngine::audioForwardingEnabled(), c.audio);
    }
    UserDefaults::standard().set(QStringLiteral("audioForwarding"), false);
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    EXPECT_FALSE(lastSessionOptions(phone).value("audio").toBool());
    // The defaults are shared within the process, so a value left behind would silence sessions in
    // later tests.
    UserDefaults::standard().remove(QStringLiteral("audioForwarding"));
}

TEST_F(ScrcpyEngineTest, PlaysThePhoneAudioUnlessMuted)
{
    // The simulated phone plays this pitch at amplitude 8000.
    constexpr double phoneTone = 440.0;
    // Muted before any session exists, so the setting has to be carried over to the player made
    // later.
    engine.toggleAudioMuted();
    EXPECT_TRUE(engine.audioMuted());
    // One recorder throughout: replacing the monitor's only reader re-forms the graph around
    // the null sink, and the player's stream was seen to be driven no more after that.
    SinkMonitorRecording recording;
    ASSERT_TRUE(recording.waitUntilRecording());
    startMirroring();
    ASSERT_TRUE(waitForState(ScrcpyEngine::State::streaming));
    ASSERT_TRUE(recording.recordFor(1.0));
    // Close to silence next to the phone's amplitude of 8000, with some room for noise.
    EXPECT_LT(toneAmplitude(recording.lastSeconds(1.0), phoneTone), 100) << "a player made after muting starts muted";

    // Turning the monitor on also lifts the mute. A fade starting at 0.15 gives an amplitude of
    // 1200, so passing 6000 shows that the ramp has moved well on.
    engine.setMonitor(true);
    EXPECT_FALSE(engine.audioMuted());
    // The fade-in takes 1.5 s; the deadline only bounds a machine under load.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toneAmplitude(recording.lastSeconds(0.5), phoneTone) > 6000; }, 10000))
        << "faded in to full volume";
}

} // namespace
