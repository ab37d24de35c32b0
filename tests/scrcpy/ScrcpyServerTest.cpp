/*
 * Runs whole ScrcpyServer sessions against a simulated phone that records the adb command lines
 * and control messages it gets. A test sets up the phone, starts a Session, waits for events or
 * for the end, and compares what both sides recorded. The phone has to be configured before
 * start(), because the push, the tunnel and the launch follow from it. It is also declared before
 * the session, so that it is destroyed after it.
 */
#include "ErrorLog.h"
#include "SimulatedPhone.h"

#include "scrcpy/ControlMessages.h"
#include "scrcpy/H264Assembler.h"
#include "scrcpy/H264Decoder.h"
#include "scrcpy/ScrcpyServer.h"
#include "scrcpy/ServerLaunch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTest>
#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace std::chrono_literals;
using Kind = ScrcpyEvent::Kind;

namespace {

// The size, bit rate and frame rate set here appear again in the launch line that the first test
// expects, so both must change together.
ScrcpyServer::Options displayOptions(bool audio)
{
    ScrcpyServer::Options options;
    options.serial = QString::fromLatin1(SimulatedPhone::serial);
    options.maxSize = 1920;
    options.bitRate = 8000000;
    options.maxFps = 60;
    options.audioEnabled = audio;
    return options;
}

// One session with everything it reported.
struct Session {
    std::unique_ptr<ScrcpyServer> server;
    QList<ScrcpyEvent> events;
    // Unset while the session runs, empty after a requested stop, and the reason after a failure.
    std::optional<QString> finished;

    // If create() gives nothing, server stays null and no signal is connected. The connected
    // lambdas hold this, so a Session must not be moved once built.
    explicit Session(const ScrcpyServer::Options &options, std::chrono::milliseconds timeout = 12s)
    {
        auto created = ScrcpyServer::create(options);
        if (!created)
            return;
        server = std::move(*created);
        server->setConnectionTimeout(timeout);
        QObject::connect(server.get(), &ScrcpyServer::eventReceived, [this](const ScrcpyEvent &event) { events << event; });
        QObject::connect(server.get(), &ScrcpyServer::finished, [this](const QString &error) { finished = error; });
    }

    qsizetype count(Kind kind) const
    {
        return std::count_if(events.cbegin(), events.cend(), [kind](const ScrcpyEvent &e) { return e.kind == kind; });
    }

    QList<ScrcpyEvent> ofKind(Kind kind) const
    {
        QList<ScrcpyEvent> found;
        std::copy_if(events.cbegin(), events.cend(), std::back_inserter(found), [kind](const ScrcpyEvent &e) { return e.kind == kind; });
        return found;
    }

    // stop() is a coroutine. waitFor runs an event loop until it is done, so signals still arrive
    // meanwhile.
    void stop() { QCoro::waitFor(server->stop()); }

    std::string summary() const
    {
        return QStringLiteral("frames %1, audio %2, clipboard %3, ended %4")
            .arg(count(Kind::frame)).arg(count(Kind::audioPacket)).arg(count(Kind::clipboard)).arg(count(Kind::ended))
            .toStdString();
    }
};

// The defaults are ten pictures of 320 x 240 at 30 per second; a value given under the same key
// replaces its default.
QJsonObject settings(std::initializer_list<std::pair<QString, QJsonValue>> values)
{
    QJsonObject object{{"frames", 10}, {"width", 320}, {"height", 240}, {"fps", 30}};
    for (const auto &[key, value] : values)
        object[key] = value;
    return object;
}

} // namespace

TEST(ScrcpyServer, MirrorsVideoAudioAndClipboardAndSendsControlMessages)
{
    SimulatedPhone phone;
    // A device message in hex: type 00, the length 00000002 and the two bytes of "hi".
    phone.configureServer(settings({{"device_messages", QJsonArray{"00000000026869"}}}));
    Session session(displayOptions(true));
    session.server->start();
    // The configuration packet is also reported as a frame, so ten pictures make eleven frame
    // events.
    ASSERT_TRUE(waitUntil([&] { return session.count(Kind::frame) >= 11 && session.count(Kind::audioPacket) >= 3
                                       && session.count(Kind::clipboard) == 1; }))
        << session.summary();

    // Events of one socket keep their order; those of different sockets interleave.
    const auto firstVideoEvent = std::find_if(session.events.cbegin(), session.events.cend(), [](const ScrcpyEvent &e) {
        return e.kind == Kind::dimensions || e.kind == Kind::frame;
    });
    ASSERT_EQ(firstVideoEvent->kind, Kind::dimensions);
    EXPECT_EQ(firstVideoEvent->width, 320u);
    EXPECT_EQ(firstVideoEvent->height, 240u);
    EXPECT_EQ(session.ofKind(Kind::clipboard).first().text, "hi");
    EXPECT_EQ(session.ofKind(Kind::audioCodec).first().codecId, 0x00726177u);
    EXPECT_EQ(session.ofKind(Kind::audioPacket).first().payload.size(), 4096);

    // The frames as received decode into pictures of the announced size.
    H264Assembler assembler;
    H264Decoder decoder;
    int pictures = 0;
    // Configuration frames only update the assembler. The others become samples and count when
    // they decode at the right size, so eleven events must give exactly ten pictures.
    for (const ScrcpyEvent &event : session.ofKind(Kind::frame)) {
        if (event.videoFrame.isConfig) {
            assembler.update(event.videoFrame.payload);
        } else if (const auto sample = assembler.sampleBuffer(event.videoFrame.payload)) {
            const auto picture = decoder.decode(*sample);
            pictures += picture && picture->width() == 320 && picture->height() == 240;
        }
    }
    EXPECT_EQ(pictures, 10);
    // Index 0 is the configuration packet, so index 1 is the first picture, which has to be a key
    // frame for decoding to start.
    EXPECT_TRUE(session.ofKind(Kind::frame)[1].videoFrame.isKeyFrame);

    const QList<QByteArray> sent{ControlMessages::injectKeycodeMessage(0, 3, 0),
                                 ControlMessages::setClipboardMessage(1, true, QStringLiteral("가")),
                                 ControlMessages::injectTouchEventMessage({0, ControlMessages::mousePointerId, 100, 200, 320, 240, 1.0f, 1, 1})};
    for (const QByteArray &message : sent)
        session.server->sendControl(message);
    // The phone files its records under the session id that the launch line passes as scid.
    const QString scid = session.server->sessionId();
    ASSERT_TRUE(waitUntil([&] { return phone.controlMessages(scid).size() == 3; }));
    QStringList expected;
    for (const QByteArray &message : sent)
        expected << QString::fromLatin1(message.toHex());
    // Comparing whole lists checks the order as well as the bytes.
    EXPECT_EQ(phone.controlMessages(scid), expected);

    const QStringList launch = phone.commandLinesContaining(QStringLiteral("app_process"));
    ASSERT_EQ(launch.size(), 1);
    // The whole command line is compared, so adding, dropping or moving a server option means
    // changing this text too.
    EXPECT_EQ(launch.first(),
              QStringLiteral("-s R58M shell CLASSPATH=/data/local/tmp/scrcpy-server.jar app_process / "
                             "com.genymobile.scrcpy.Server 4.0 scid=%1 log_level=error video=true video_codec=h264 "
                             "video_bit_rate=8000000 max_fps=60 tunnel_forward=false send_device_meta=true "
                             "send_frame_meta=true send_dummy_byte=false cleanup=true audio=true audio_codec=raw "
                             "audio_source=output control=true max_size=1920 clipboard_autosync=true")
                  .arg(scid));
    // The phone must have recognised every option it was given.
    EXPECT_TRUE(phone.serverOptions(scid)["unknown"].toArray().isEmpty());

    session.stop();
    // A requested stop finishes with an empty error and reports no ended event; that event belongs
    // to failures. The tunnel must be gone by the time stop() returns.
    EXPECT_EQ(session.finished, QString());
    EXPECT_TRUE(phone.simulator().reverses().isEmpty());
    EXPECT_EQ(session.count(Kind::ended), 0);
}

TEST(ScrcpyServer, WithoutAudioTheSecondConnectionIsControlAndExtrasAreRefused)
{
    SimulatedPhone phone;
    // With echo_clipboard the text sent to the phone comes back as a clipboard event. This shows
    // that the second socket carries control in both directions and was not taken for audio.
    phone.configureServer(settings({{"extra_connections", 1}, {"echo_clipboard", true}}));
    Session session(displayOptions(false));
    session.server->start();
    ASSERT_TRUE(waitUntil([&] { return session.count(Kind::frame) >= 11; }));
    session.server->sendControl(ControlMessages::setClipboardMessage(5, false, QStringLiteral("from desktop")));
    ASSERT_TRUE(waitUntil([&] { return session.count(Kind::clipboard) == 1; }));
    // The extra connection must not disturb the session: the echo still arrives.
    EXPECT_EQ(session.ofKind(Kind::clipboard).first().text, "from desktop");
    EXPECT_EQ(session.count(Kind::audioCodec), 0);
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("audio=false")).size(), 1);
    session.stop();
}

TEST(ScrcpyServer, VideoGoesOnWhenAudioIsUnavailableOrNeverConnects)
{
    // The three ways in which audio can be missing; in the last one its socket does not come at
    // all.
    for (const char *mode : {"unavailable", "error", "never"}) {
        SimulatedPhone phone;
        phone.configureServer(settings({{"audio", mode}, {"frames", 60}, {"fps", 30}}));
        Session session(displayOptions(true));
        // Short, so that the wait for audio runs out while the video is still playing.
        session.server->setAudioConnectionTimeout(700ms);
        session.server->start();
        // At 30 pictures a second, 40 frames take about 1.3 seconds, well past the 700 ms limit.
        // The checks below therefore look at a session that has already given up on audio.
        ASSERT_TRUE(waitUntil([&] { return session.count(Kind::frame) >= 40; })) << mode;
        EXPECT_EQ(session.count(Kind::audioCodec), 0) << mode;
        EXPECT_EQ(session.count(Kind::ended), 0) << mode;
        EXPECT_FALSE(session.finished.has_value()) << mode;
        session.stop();
    }
}

TEST(ScrcpyServer, EndsWithTheReasonOfAFailedStart)
{
    struct Case {
        QJsonObject settings;
        QString faultWords;
        QString faultStderr;
        QString reason;
    };
    // The error output of adb is passed on untouched, so the expected reasons keep its leading
    // blanks and its final line break. The id 0x68323635 is H.265, which codec() recognises but a
    // session refuses, with the same text as for an unknown id. The last case ends after three
    // pictures, so a close after a good start is reported like a failed one.
    const QList<Case> cases{
        {settings({{"connect", false}}), {}, {}, "시간 초과: 기기가 연결되지 않았습니다 (무선 디버깅/네트워크 확인)"},
        {settings({}), "-s R58M push", "adb: error: failed to copy: Read-only file system\n",
         "scrcpy 서버 실행 실패: push 실패: adb: error: failed to copy: Read-only file system\n"},
        {settings({}), "-s R58M reverse", "  adb: error: cannot bind listener\n",
         "scrcpy 서버 실행 실패: reverse 실패:   adb: error: cannot bind listener\n"},
        {settings({{"video_codec_id", 0}}), {}, {}, "지원하지 않는 코덱입니다 (0x00000000)."},
        {settings({{"video_codec_id", 0x68323635}}), {}, {}, "지원하지 않는 코덱입니다 (0x68323635)."},
        {settings({{"oversized_packet", true}}), {}, {}, "기기가 잘못된 데이터를 보냈습니다: 영상 패킷 크기 67108864 바이트"},
        {settings({{"close_after_frames", true}, {"frames", 3}}), {}, {}, "기기와의 연결이 종료되었습니다."},
    };
    for (const Case &test : cases) {
        SimulatedPhone phone;
        phone.configureServer(test.settings);
        // The fault has to be in place before start(), since the push and the reverse tunnel are
        // among its first steps.
        if (!test.faultWords.isEmpty())
            phone.simulator().setFault(test.faultWords, 1, {}, test.faultStderr);
        // Only the phone that never connects waits out the (short) limit; a loaded machine may
        // take longer than that to start the others.
        const bool neverConnects = test.settings.value(QStringLiteral("connect")) == QJsonValue(false);
        Session session(displayOptions(true), neverConnects ? 800ms : 12s);
        session.server->start();
        ASSERT_TRUE(waitUntil([&] { return session.finished.has_value(); })) << test.reason.toStdString();
        EXPECT_EQ(*session.finished, test.reason);
        // A failure is told twice, by the finished signal and by one ended event with the same
        // text, and no other event may follow that one.
        ASSERT_EQ(session.count(Kind::ended), 1);
        EXPECT_EQ(session.events.last().kind, Kind::ended);
        EXPECT_EQ(session.events.last().text, test.reason);
        // The failure path stops the session: the tunnel goes away.
        EXPECT_TRUE(waitUntil([&] { return phone.simulator().reverses().isEmpty(); })) << test.reason.toStdString();
    }
}

// A reader that cannot go on logs why and closes its socket at once, so what the phone still
// sends is not buffered without end; the phone's server sees the socket close.
TEST(ScrcpyServer, AFailedAudioOrControlReaderClosesItsSocket)
{
    const struct {
        QJsonObject settings;
        QString logLine;
        QString serverExit;
        // The kind of event that the faulty stream must not produce.
        Kind neverReported;
    } cases[] = {
        {settings({{"device_messages", QJsonArray{"00ffffffff"}}}),
         "control stream error: 기기가 잘못된 데이터를 보냈습니다: 클립보드 메시지 길이 4294967295 바이트",
         "control socket closed", Kind::clipboard},
        {settings({{"device_messages", QJsonArray{"03", "00000000026869"}}}),
         "control stream error: 기기가 잘못된 데이터를 보냈습니다: 알 수 없는 기기 메시지 유형 3", "control socket closed",
         Kind::clipboard},
        {settings({{"audio_oversized_packet", true}, {"loop", true}}),
         "audio stream error: 기기가 잘못된 데이터를 보냈습니다: 오디오 패킷 크기 16777216 바이트", "audio ended",
         Kind::audioPacket},
        {settings({{"audio_codec_id", 0x6F707573}, {"loop", true}}),
         "audio stream error: 지원하지 않는 코덱입니다 (0x6f707573).", "audio ended", Kind::audioCodec},
    };
    for (const auto &test : cases) {
        SimulatedPhone phone;
        phone.configureServer(test.settings);
        // Created before the session, so its handler is in place before the first reader starts
        // and is removed only after the session is gone.
        ErrorLog log;
        Session session(displayOptions(true));
        session.server->start();
        ASSERT_TRUE(waitUntil([&] { return log.lines().contains(test.logLine); }))
            << qPrintable(log.lines().join('\n'));
        // The phone's own record of why its server ended proves that the socket was really closed,
        // not merely left unread.
        EXPECT_TRUE(waitUntil([&] { return phone.serverExit(session.server->sessionId()).startsWith(test.serverExit); }))
            << qPrintable(phone.serverExit(session.server->sessionId()));
        EXPECT_EQ(session.count(test.neverReported), 0) << session.summary();
        session.stop();
    }
}

TEST(ScrcpyServer, StopDuringStartUpLeavesNothingBehind)
{
    // Stop while the push runs, and while the server has not connected yet.
    for (int stopAfterMs : {0, 400}) {
        SimulatedPhone phone;
        phone.configureServer(settings({{"connect_delay", 1.0}}));
        Session session(displayOptions(true));
        session.server->start();
        QTest::qWait(stopAfterMs);
        QElapsedTimer timer;
        timer.start();
        session.stop();
        EXPECT_EQ(session.finished, QString());
        // Waits past the one-second connection delay, so that a late connection or a tunnel set up
        // after the stop would show in the checks below.
        QTest::qWait(1800);
        // The time includes the wait of 1800 ms, which leaves about 3.2 seconds for stop() itself.
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_TRUE(phone.simulator().reverses().isEmpty()) << stopAfterMs;
        // Not even an ended event may appear, because the stop was asked for.
        EXPECT_TRUE(session.events.isEmpty()) << stopAfterMs;
    }
}

TEST(ScrcpyServer, StopsOnceAndNeverRunsAdbBeforeStarting)
{
    SimulatedPhone phone;
    Session unstarted(displayOptions(false));
    // Stopping a session that was not started must return and must not run adb, not even to remove
    // a tunnel.
    unstarted.stop();
    EXPECT_TRUE(phone.commandLines().isEmpty());

    phone.configureServer(settings({}));
    Session session(displayOptions(false));
    session.server->start();
    ASSERT_TRUE(waitUntil([&] { return session.count(Kind::frame) >= 2; }));
    session.stop();
    // The second stop must return as well, and the single --remove below shows that it does not
    // clean up again.
    session.stop();
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("--remove")).size(), 1);
}

TEST(ScrcpyServer, TwoSessionsOnOnePhoneBothStart)
{
    SimulatedPhone phone;
    phone.configureServer(settings({}));
    Session first(displayOptions(false));
    Session second(displayOptions(false));
    first.server->start();
    second.server->start();
    // Both sessions must deliver all their frames while the other one is running, so neither may
    // take over the other's tunnel or sockets.
    ASSERT_TRUE(waitUntil([&] { return first.count(Kind::frame) >= 11 && second.count(Kind::frame) >= 11; }));
    EXPECT_FALSE(first.finished.has_value());
    EXPECT_FALSE(second.finished.has_value());
    // Each session pushes the server file for itself, even to the same phone.
    EXPECT_EQ(phone.commandLinesContaining(QStringLiteral("push")).size(), 2);
    first.stop();
    second.stop();
}

TEST(ScrcpyServer, ListensOnLoopbackOnly)
{
    SimulatedPhone phone;
    // The phone does not connect, which keeps the session waiting with its listening port open.
    phone.configureServer(settings({{"connect", false}}));
    Session session(displayOptions(false));
    session.server->start();
    ASSERT_TRUE(waitUntil([&] { return !phone.simulator().reverses().isEmpty(); }));
    const QString target = phone.simulator().reverses().first().toObject()["to"].toString();
    // The target has the form tcp:port, and sliced(4) takes off the prefix.
    const quint16 port = quint16(target.sliced(4).toUInt());
    QTcpSocket other;
    // On Linux this address also belongs to the loopback interface. A listener open on every
    // interface would accept the connection, while one bound to the usual loopback address alone
    // does not.
    other.connectToHost(QStringLiteral("127.0.0.2"), port);
    EXPECT_FALSE(other.waitForConnected(2000));
    session.stop();
}

TEST(ScrcpyServer, RefusesOptionValuesOutsideTheirGrammar)
{
    SimulatedPhone phone;
    auto options = displayOptions(false);
    // A valid display size with more text behind it, so only a check of the whole value can refuse
    // it.
    options.newDisplay = QStringLiteral("1080x1920/420; reboot");
    Session session(options);
    session.server->start();
    // The refusal arrives through the finished signal after start(), not as a failed create(). No
    // shell command may have run by then.
    ASSERT_TRUE(waitUntil([&] { return session.finished.has_value(); }));
    EXPECT_EQ(*session.finished, "scrcpy 서버 실행 실패: 잘못된 서버 옵션: new_display=1080x1920/420; reboot");
    EXPECT_TRUE(phone.commandLinesContaining(QStringLiteral("shell")).isEmpty());
}

TEST(ScrcpyServerOptions, BuildsTheDisplayAndCameraSets)
{
    auto display = displayOptions(true);
    display.newDisplay = QStringLiteral("1080x2340/420");
    display.startApp = QStringLiteral("com.example.app");
    const QStringList displaySet = *ScrcpyServer::serverOptions(display, QStringLiteral("0000abcd"));
    // The first eleven options, scid to cleanup, are common to both sets and are skipped. A new
    // common option moves this number here and in the camera check.
    EXPECT_EQ(displaySet.mid(11), QStringList({"audio=true", "audio_codec=raw", "audio_source=output", "control=true",
                                               "max_size=1920", "clipboard_autosync=true", "new_display=1080x2340/420",
                                               "start_app=com.example.app"}));

    // Starts from the display options, so max_size is set here too, yet the camera set must leave
    // it out. It also turns control off.
    ScrcpyServer::Options camera = displayOptions(true);
    camera.source = ScrcpyServer::Source::camera;
    camera.audioSource = QStringLiteral("mic");
    camera.cameraFacing = QStringLiteral("front");
    camera.cameraFps = 30;
    camera.cameraSize = QStringLiteral("1920x1080");
    camera.cameraAspect = QStringLiteral("16:9");
    camera.captureOrientation = QStringLiteral("270");
    const QStringList cameraSet = *ScrcpyServer::serverOptions(camera, QStringLiteral("0000abcd"));
    // The aspect ratio is set but missing here, because a camera size takes its place.
    EXPECT_EQ(cameraSet.mid(11), QStringList({"audio=true", "audio_codec=raw", "audio_source=mic", "control=false",
                                              "video_source=camera", "camera_facing=front", "camera_fps=30",
                                              "camera_size=1920x1080", "capture_orientation=270"}));
    // Without a size the aspect ratio is used.
    camera.cameraSize.reset();
    EXPECT_TRUE(ScrcpyServer::serverOptions(camera, QStringLiteral("1"))->contains("camera_ar=16:9"));

    // Pointers to members choose the field to spoil. Each copy starts from a set that was accepted
    // just above, so only the spoiled field can cause the refusal.
    for (auto bad : {&ScrcpyServer::Options::cameraFacing, &ScrcpyServer::Options::audioSource}) {
        auto broken = camera;
        broken.*bad = QStringLiteral("front && rm -rf /");
        EXPECT_FALSE(ScrcpyServer::serverOptions(broken, QStringLiteral("1")).has_value());
    }
    auto badApp = display;
    badApp.startApp = QStringLiteral("com.x;reboot");
    EXPECT_FALSE(ScrcpyServer::serverOptions(badApp, QStringLiteral("1")).has_value());
}

TEST(ServerLaunch, SessionIdsAreEightHexDigitsAndNeverZero)
{
    // A first digit of at most 7 keeps the id below 0x80000000, so it fits a signed 32-bit number.
    const QRegularExpression format(QStringLiteral("^[0-7][0-9a-f]{7}$"));
    // Ids differ from call to call, so many are drawn; an id with its top bit set would hardly
    // stay hidden in 2000.
    for (int i = 0; i < 2000; ++i) {
        const QString id = ServerLaunch::newSessionId();
        ASSERT_TRUE(format.match(id).hasMatch()) << id.toStdString();
        ASSERT_NE(id, "00000000");
    }
}

TEST(ScrcpyServer, ReleasingARunningSessionIsSafe)
{
    SimulatedPhone phone;
    // The streams go on in a loop, so there is still traffic at each release.
    phone.configureServer(settings({{"loop", true}, {"device_messages", QJsonArray{"00000000026869"}}}));
    // The times spread the release over the start-up and the running session.
    for (int releaseAfterMs : {0, 30, 150, 600}) {
        auto session = std::make_unique<Session>(displayOptions(true));
        session->server->start();
        QTest::qWait(releaseAfterMs);
        // Destroys the session without calling stop() first.
        session.reset();
        // Keeps the event loop running for a while, so that callbacks still waiting get their turn
        // after the session is gone. The test has no expectation of its own: a crash here is what
        // makes it fail.
        QTest::qWait(300);
    }
}
