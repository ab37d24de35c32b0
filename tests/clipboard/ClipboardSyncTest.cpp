#include "BridgeTestBench.h"
#include "support/ScriptedClipboard.h"

#include "clipboard/ClipboardSync.h"
#include "clipboard/Pasteboard.h"
#include "scrcpy/TypedTextGuard.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using State = BridgeManager::State;

namespace {

const QString serial = QStringLiteral("R58M");
const QString code = QStringLiteral("ABCD2345EFGH");

// A clipboard device message of the mirroring server, as hex.
QString clipboardMessage(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray message(1, '\0');
    for (int shift = 24; shift >= 0; shift -= 8)
        message.append(char((bytes.size() >> shift) & 0xff));
    return QString::fromLatin1((message + bytes).toHex());
}

QImage picture(Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ClipboardSyncTest : public ::testing::Test, public BridgeTestBench
{
protected:
    ClipboardSyncTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        QFile jar(simulator.resourceDir() + QStringLiteral("/scrcpy-server-v4.0"));
        if (jar.open(QIODevice::WriteOnly))
            jar.write("PK\x03\x04 simulated server jar");
        configureServer({});
        pasteboard.setPlainText(QStringLiteral("on the desktop before"));
        sync.setWatchInterval(30ms);
    }

    ~ClipboardSyncTest() override
    {
        sync.stop();
        waitUntil([&] { return simulator.reverses().isEmpty(); }, 5000);
    }

    void configureServer(const QJsonObject &settings)
    {
        const QString folder = simulator.stateDir() + QStringLiteral("/phones/") + serial;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/scrcpy.json"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(settings).toJson());
    }

    void phoneSends(const QStringList &texts)
    {
        QStringList messages;
        for (const QString &text : texts)
            messages << clipboardMessage(text);
        configureServer({{QStringLiteral("device_messages"), QJsonArray::fromStringList(messages)}});
    }

    void connectBridge()
    {
        companion.install();
        companion.setCode(code);
        companion.start();
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();
    }

    // The payloads of the clipboard requests the phone received, in order.
    QList<QJsonObject> clipboardSets() const
    {
        QList<QJsonObject> payloads;
        for (const auto &frame : companion.receivedFrames()) {
            if (frame.value(QStringLiteral("type")).toString() == QStringLiteral("clipboard.set"))
                payloads.append(frame.value(QStringLiteral("payload")).toObject());
        }
        return payloads;
    }

    QStringList sentTexts() const
    {
        QStringList texts;
        for (const auto &payload : clipboardSets())
            texts << payload.value(QStringLiteral("text")).toString(payload.value(QStringLiteral("kind")).toString());
        return texts;
    }

    int linkLaunches() const
    {
        int launches = 0;
        for (const auto &invocation : simulator.invocations())
            launches += invocation.argv.join(' ').contains(QStringLiteral("app_process")) ? 1 : 0;
        return launches;
    }

    // Lets a few watcher passes run.
    static void settle() { QTest::qWait(250); }

    // A sync of its own over a clipboard the test plays as a Wayland compositor.
    struct OnCompositor
    {
        explicit OnCompositor(BridgeManager &bridge)
            : sync(bridge, pasteboard, [](const QString &, ClipboardLink::ClipboardHandler) {
                  return tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError>(
                      tl::unexpect, ScrcpyError::external(QStringLiteral("no link here")));
              })
        {
        }
        // Every look the watcher could take meanwhile.
        void looks()
        {
            for (int look = 0; look < 3; ++look)
                QCoro::waitFor(sync.checkMacClipboard());
        }

        QTemporaryDir secrets;
        ScriptedClipboard *compositor = new ScriptedClipboard;
        Pasteboard pasteboard{std::unique_ptr<ClipboardBackend>(compositor), CopiedSecrets(secrets.path())};
        ClipboardSync sync;
    };

    Pasteboard &pasteboard = Pasteboard::general();
    CompanionSimulator companion{simulator, serial};
    ClipboardLink::ClipboardHandler lastHandler;
    ClipboardSync sync{bridge(), pasteboard, [this](const QString &linkSerial, ClipboardLink::ClipboardHandler handler) {
                           lastHandler = handler;
                           auto link = ClipboardLink::create(linkSerial, std::move(handler));
                           if (link) {
                               // Short enough for the failing-link case, long enough for a loaded
                               // machine to start the simulated server.
                               (*link)->setConnectionTimeout(3s);
                               (*link)->setRetryDelays(100ms, 400ms);
                           }
                           return link;
                       }};
};

TEST_F(ClipboardSyncTest, DesktopCopiesReachThePhoneOnceEach)
{
    connectBridge();
    sync.start(serial);
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty()) << "what was there at the start is known on both sides";

    pasteboard.setPlainText(QStringLiteral("hello"));
    ASSERT_TRUE(waitUntil([&] { return !clipboardSets().isEmpty(); }));
    pasteboard.setPlainText(QStringLiteral("hello"));
    settle();
    EXPECT_EQ(sentTexts(), QStringList({"hello"}));
    EXPECT_EQ(clipboardSets().first(), (QJsonObject{{"kind", "text"}, {"text", "hello"}}));

    // An image goes each time it is copied, and leaves the last text as it was.
    pasteboard.setImage(picture(Qt::red));
    ASSERT_TRUE(waitUntil([&] { return clipboardSets().size() == 2; }));
    pasteboard.setImage(picture(Qt::red));
    ASSERT_TRUE(waitUntil([&] { return clipboardSets().size() == 3; }));
    const QJsonObject image = clipboardSets().last();
    EXPECT_EQ(image.value("kind"), "image");
    EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(image.value("image").toString().toLatin1()), "PNG").isNull());
    EXPECT_EQ(sync.lastText(), QStringLiteral("hello"));
}

TEST_F(ClipboardSyncTest, StartingAgainForTheSamePhoneChangesNothing)
{
    connectBridge();
    sync.start(serial);
    ASSERT_TRUE(waitUntil([&] { return linkLaunches() == 1; }));
    for (int pass = 0; pass < 3; ++pass)
        sync.start(serial);
    settle();
    EXPECT_EQ(linkLaunches(), 1);
    EXPECT_TRUE(clipboardSets().isEmpty());
}

TEST_F(ClipboardSyncTest, CopiesMadeWhileTheBridgeIsDownGoOnceItIsUp)
{
    sync.start(serial);
    pasteboard.setPlainText(QStringLiteral("first"));
    settle();
    pasteboard.setPlainText(QStringLiteral("latest"));
    connectBridge();
    ASSERT_TRUE(waitUntil([&] { return !clipboardSets().isEmpty(); }));
    settle();
    EXPECT_EQ(sentTexts(), QStringList({"latest"}));
}

TEST_F(ClipboardSyncTest, ThePhoneTextLandsOnceAndIsNotSentBack)
{
    connectBridge();
    phoneSends({QStringLiteral("from the phone")});
    sync.start(serial);
    ASSERT_TRUE(waitUntil([&] { return pasteboard.plainText() == QStringLiteral("from the phone"); }));
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty());

    // The desktop copying that same text again is no news for the phone; another text is.
    pasteboard.setPlainText(QStringLiteral("from the phone"));
    pasteboard.setPlainText(QStringLiteral("reply"));
    ASSERT_TRUE(waitUntil([&] { return !clipboardSets().isEmpty(); }));
    settle();
    EXPECT_EQ(sentTexts(), QStringList({"reply"}));
}

TEST_F(ClipboardSyncTest, TheBridgesOwnWriteAndTheAppsTypedEchoStayPut)
{
    connectBridge();
    sync.start(serial);
    settle();

    // A phone picture the bridge wrote to the desktop clipboard.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture(Qt::blue).save(&buffer, "PNG");
    const int before = pasteboard.changeCount();
    companion.push(QStringLiteral("clipboard.image"), {{QStringLiteral("image"), QString::fromLatin1(png.toBase64())}});
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() != before; }));
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty());

    // The phone reporting a text the app just typed into it.
    TypedTextGuard::shared().record(QStringLiteral("typed"));
    pasteboard.setPlainText(QStringLiteral("desktop text"));
    ASSERT_TRUE(waitUntil([&] { return clipboardSets().size() == 1; }));
    lastHandler(QStringLiteral("typed"));
    settle();
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("desktop text"));
    EXPECT_EQ(sync.lastText(), QStringLiteral("typed"));
    pasteboard.setPlainText(QStringLiteral("typed"));
    settle();
    EXPECT_EQ(sentTexts(), QStringList({"desktop text"}));
}

// Wayland reports our own write again when a window of ours gets the focus, and a clipboard
// manager re-offers it without its mark: a secret stays on this computer all the same.
TEST_F(ClipboardSyncTest, ASecretNeverReachesThePhoneHoweverTheClipboardReportsIt)
{
    connectBridge();
    sync.start(serial);
    settle();

    companion.push(QStringLiteral("sms.received"), {{QStringLiteral("body"), QStringLiteral("인증번호 [550173]")},
                                                     {QStringLiteral("address"), QStringLiteral("1588")}});
    ASSERT_TRUE(waitUntil([&] { return pasteboard.plainText() == QStringLiteral("550173"); }));
    settle();
    QGuiApplication::clipboard()->setText(QStringLiteral("550173"));
    settle();
    // Another program's secret, as password managers mark it.
    auto *password = new QMimeData;
    password->setText(QStringLiteral("hunter2"));
    password->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(password);
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty()) << sentTexts().join(' ').toStdString();

    pasteboard.setPlainText(QStringLiteral("ordinary"));
    ASSERT_TRUE(waitUntil([&] { return !clipboardSets().isEmpty(); }));
    settle();
    EXPECT_EQ(sentTexts(), QStringList({"ordinary"}));
}

// A Wayland compositor refuses a write without fresh input: the phone's newest text stays off the
// desktop. Whatever order the compositor's events come in, the older desktop text never goes
// over it; a desktop copy made after it does.
TEST_F(ClipboardSyncTest, ARefusedWriteWhileThePhonesTextIsNewestSendsNothingToThePhone)
{
    connectBridge();
    const auto desktopCopy = [](OnCompositor &desktop) {
        desktop.compositor->announceText(QStringLiteral("DESKTOP-E"));
        desktop.looks();
    };
    const auto phonesEarlierText = [](OnCompositor &desktop) {
        desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-3"));
        desktop.compositor->answer(true);
        desktop.looks();
    };
    const struct
    {
        const char *name;
        std::function<void(OnCompositor &)> before;
        QStringList events;
    } cases[] = {
        {"another program's text stays", desktopCopy, {"refused"}},
        {"announced again before the answer", desktopCopy, {"again", "refused"}},
        {"announced again after the answer", desktopCopy, {"refused", "again"}},
        {"the phone's earlier text, its copy before the answer", phonesEarlierText, {"gone", "its copy", "refused"}},
        {"the phone's earlier text, its copy after the take-back", phonesEarlierText, {"refused", "gone", "its copy"}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        OnCompositor desktop(bridge());
        desktop.sync.start(serial);
        test.before(desktop);
        const QStringList sentBefore = sentTexts();

        desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-4"));
        ASSERT_EQ(desktop.compositor->waitingWrites(), 1);
        for (const QString &event : test.events) {
            if (event == QLatin1String("refused"))
                desktop.compositor->answer(false);
            else if (event == QLatin1String("again"))
                desktop.compositor->announceAgain();
            else if (event == QLatin1String("gone"))
                desktop.compositor->announceNothing();
            else
                desktop.compositor->announceText(QStringLiteral("PHONE-3"));
            desktop.looks();
        }
        settle();
        EXPECT_EQ(sentTexts(), sentBefore);

        desktop.compositor->announceText(QStringLiteral("DESKTOP-F"));
        desktop.looks();
        EXPECT_EQ(sentTexts(), sentBefore + QStringList{"DESKTOP-F"});
        desktop.sync.stop();
    }
}

// While mirroring, the phone reports each copy on the mirroring session too. A phone text that
// session put on the desktop is not sent back before this link's own report of it comes, which
// writes nothing; nor does the phone's report of a desktop text that went there through this link.
TEST_F(ClipboardSyncTest, WhatTheMirroringSessionBroughtIsNeitherSentBackNorWrittenAgain)
{
    connectBridge();
    OnCompositor desktop(bridge());
    desktop.sync.start(serial);
    ClipboardExchange mirroring(desktop.pasteboard);
    const QStringList sentBefore = sentTexts();

    ASSERT_TRUE(mirroring.takePhoneText(QStringLiteral("PHONE-7")));
    ASSERT_TRUE(desktop.compositor->answer(true));
    desktop.looks();
    settle();
    EXPECT_EQ(sentTexts(), sentBefore);
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-7"));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);

    desktop.compositor->announceText(QStringLiteral("DESKTOP-H"));
    desktop.looks();
    ASSERT_EQ(sentTexts(), sentBefore + QStringList{"DESKTOP-H"});
    EXPECT_FALSE(mirroring.takePhoneText(QStringLiteral("DESKTOP-H")));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);
    desktop.looks();
    settle();
    EXPECT_EQ(sentTexts(), sentBefore + QStringList{"DESKTOP-H"});
    desktop.sync.stop();
}

// The mirroring session sends a desktop text to the phone, then brings the phone's next copy;
// this link reports the phone's echo of the desktop text only afterwards. That echo is older
// than the desktop's phone text and must not go over it; the same text copied on the phone again
// later is news.
TEST_F(ClipboardSyncTest, ALateEchoOfADesktopTextNeverGoesOverTheNewerPhoneCopy)
{
    connectBridge();
    OnCompositor desktop(bridge());
    desktop.sync.start(serial);
    ClipboardExchange mirroring(desktop.pasteboard);

    desktop.compositor->announceText(QStringLiteral("DESKTOP-15"));
    ASSERT_EQ(mirroring.look(), ClipboardExchange::News::text);
    ASSERT_TRUE(mirroring.takePhoneText(QStringLiteral("PHONE-16")));
    ASSERT_TRUE(desktop.compositor->answer(true));

    desktop.sync.applyPhoneClipboard(QStringLiteral("DESKTOP-15"));
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-16"));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);
    EXPECT_EQ(desktop.pasteboard.plainText(), QStringLiteral("PHONE-16"));

    desktop.sync.applyPhoneClipboard(QStringLiteral("DESKTOP-15"));
    ASSERT_TRUE(desktop.compositor->answer(true));
    EXPECT_EQ(desktop.pasteboard.plainText(), QStringLiteral("DESKTOP-15"));
    desktop.sync.stop();
}

// Each of the phone's sessions reports every copy, at its own pace. This link's report of a copy
// the mirroring session brought already comes after the phone's newer copy: it never goes over
// it. The phone copying that text again later is news, whichever session reports it first.
TEST_F(ClipboardSyncTest, ALateReportOfAnOlderPhoneCopyNeverGoesOverTheNewerOne)
{
    connectBridge();
    OnCompositor desktop(bridge());
    desktop.sync.start(serial);
    ClipboardExchange mirroring(desktop.pasteboard);
    mirroring.restart(serial);

    for (const QString &text : {QStringLiteral("PHONE-1"), QStringLiteral("PHONE-2")}) {
        ASSERT_TRUE(mirroring.takePhoneText(text));
        ASSERT_TRUE(desktop.compositor->answer(true));
    }
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-1"));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-2"));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);
    EXPECT_EQ(desktop.pasteboard.plainText(), QStringLiteral("PHONE-2"));

    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-1"));
    ASSERT_TRUE(desktop.compositor->answer(true));
    EXPECT_EQ(desktop.pasteboard.plainText(), QStringLiteral("PHONE-1"));
    EXPECT_FALSE(mirroring.takePhoneText(QStringLiteral("PHONE-1")));
    EXPECT_EQ(desktop.compositor->waitingWrites(), 0);

    // A report of the phone's newest copy is not late: it writes again what the first one's write
    // did not land.
    ASSERT_TRUE(mirroring.takePhoneText(QStringLiteral("PHONE-3")));
    ASSERT_TRUE(desktop.compositor->answer(false));
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-3"));
    ASSERT_TRUE(desktop.compositor->answer(true));
    EXPECT_EQ(desktop.pasteboard.plainText(), QStringLiteral("PHONE-3"));
    desktop.sync.stop();
}

// A Wayland client without the focus does not know what the desktop holds: a phone text coming
// then is newer than whatever the desktop turns out to hold at the focus, which stays here.
TEST_F(ClipboardSyncTest, ADesktopTextOfUnknownAgeNeverGoesOverThePhones)
{
    connectBridge();
    OnCompositor desktop(bridge());
    desktop.sync.start(serial);
    desktop.pasteboard.setWriteNeedsFocus(true);
    desktop.sync.applyPhoneClipboard(QStringLiteral("PHONE-4"));
    desktop.compositor->answer(false);
    desktop.looks();

    // Back in focus, the compositor tells what another program copied before or after.
    desktop.compositor->announceText(QStringLiteral("copied without the focus"));
    desktop.pasteboard.setWriteNeedsFocus(false);
    desktop.looks();
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty()) << sentTexts().join(' ').toStdString();

    desktop.compositor->announceText(QStringLiteral("copied in focus"));
    desktop.looks();
    EXPECT_EQ(sentTexts(), QStringList{"copied in focus"});
    desktop.sync.stop();
}

TEST_F(ClipboardSyncTest, AMessageOfAStoppedLinkLeavesTheClipboardAlone)
{
    connectBridge();
    sync.start(serial);
    const auto handler = lastHandler;
    sync.stop();
    handler(QStringLiteral("late from the old link"));
    settle();
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("on the desktop before"));

    // Stopped, nothing goes either way; started again, the clipboard of that moment counts as known.
    pasteboard.setPlainText(QStringLiteral("while stopped"));
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty());
    sync.start(serial);
    settle();
    EXPECT_TRUE(clipboardSets().isEmpty());
    EXPECT_EQ(sync.lastText(), QStringLiteral("while stopped"));
}

TEST_F(ClipboardSyncTest, ATextThePhoneNeverGotGoesWhenCopiedAgain)
{
    connectBridge();
    companion.setState({{QStringLiteral("faults"), QJsonObject{{QStringLiteral("silent"), QJsonArray{"clipboard.set"}}}}});
    sync.start(serial);
    pasteboard.setPlainText(QStringLiteral("lost once"));
    ASSERT_TRUE(waitUntil([&] { return clipboardSets().size() == 1; }));
    // The request times out (1 s here) unanswered.
    ASSERT_TRUE(waitUntil([&] { return sync.lastText() != QStringLiteral("lost once"); }, 5000));
    EXPECT_EQ(sync.lastText(), QStringLiteral("on the desktop before"));

    companion.setState({});
    pasteboard.setPlainText(QStringLiteral("lost once"));
    ASSERT_TRUE(waitUntil([&] { return clipboardSets().size() == 2; }));
    EXPECT_EQ(sentTexts(), QStringList({"lost once", "lost once"}));
}

TEST_F(ClipboardSyncTest, ALinkThatFailsIsStartedAgainUntilThePhoneAnswers)
{
    configureServer({{QStringLiteral("connect"), false}});
    sync.start(serial);
    // The first session gives up on the silent phone and takes its tunnel down: a removal after the
    // launch, not the clearing of an old tunnel before it.
    ASSERT_TRUE(waitUntil([&] {
        bool launched = false;
        for (const auto &invocation : simulator.invocations()) {
            const QString line = invocation.argv.join(' ');
            launched = launched || line.contains(QStringLiteral("app_process"));
            if (launched && line.contains(QStringLiteral("reverse --remove")))
                return true;
        }
        return false;
    }));
    phoneSends({QStringLiteral("after a failure")});
    ASSERT_TRUE(waitUntil([&] { return pasteboard.plainText() == QStringLiteral("after a failure"); }, 20000));
    EXPECT_GE(linkLaunches(), 2);
}

TEST_F(ClipboardSyncTest, AnotherPhoneGetsItsOwnLink)
{
    sync.start(serial);
    ASSERT_TRUE(waitUntil([&] { return linkLaunches() == 1; }));
    simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}, {QStringLiteral("PIXEL7"), QStringLiteral("device"), {}, {}}});
    sync.start(QStringLiteral("PIXEL7"));
    EXPECT_EQ(sync.activeSerial(), QStringLiteral("PIXEL7"));
    ASSERT_TRUE(waitUntil([&] { return linkLaunches() == 2; }));
    // The first phone's link is taken down.
    EXPECT_TRUE(waitUntil([&] {
        for (const auto &invocation : simulator.invocations()) {
            const QString line = invocation.argv.join(' ');
            if (line.startsWith(QStringLiteral("-s R58M reverse --remove")))
                return true;
        }
        return false;
    }));
}

} // namespace
