/*
 * Loads the home screen's QML components into a real window and drives them against a simulated
 * phone. A typical test sets the phone's state, connects the bridge, shows one component, presses
 * an item found by name, and then checks three outlets: the frames the companion simulator
 * received, the adb command lines it was asked to run, and the toast text. Results that travel
 * through the phone are waited for, while results that must come from the press alone are checked
 * with no wait in between. Where nothing should happen, the tests pause for a short fixed time
 * first, since an absence cannot be waited for.
 */
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
#include "../ui/QuickScene.h"

#include "adb/DeviceManager.h"
#include "bridge/BridgeExports.h"
#include "clipboard/Pasteboard.h"
#include "settings/FileChooser.h"
#include "home/NowPlayingPoller.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML modules must be imported into the executable this way, or the import lines
// in the scenes cannot find them.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_HomePlugin)

namespace {

using State = BridgeManager::State;

// The QML snippets below spell this serial out as a literal, so a change here must be made in them
// too.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

// Gives a small one-colour PNG as Base64 on a single line, the form in which a session carries its
// artwork. One media case breaks that line on purpose.
QString pngBase64()
{
    QImage image(QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Fixture that joins the bridge test bench to a simulated phone, a device manager and at most one
// QML scene at a time. The constructor leaves the bridge unconnected, so each test decides whether
// to call connectBridge and can set the phone's state before it.
class HomeScreensTest : public ::testing::Test, public BridgeTestBench
{
protected:
    HomeScreensTest()
    {
        // The transport and the companion have to be in place before pollDevices at the end, which
        // lets the device manager find the phone before a scene is loaded.
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(code);
        companion.start();
        // Saved screenshots go to a temporary folder that is removed together with the fixture.
        defaults.set(QStringLiteral("galleryFolder"), gallery.path());
        // QML reaches the bridge through this instance, so scenes and test code work on the same
        // object.
        BridgeManager::setQmlInstance(&bridge());
        pollDevices(devices);
    }
    ~HomeScreensTest() override
    {
        // The choice is static and would outlive the test, while the functions set by the tests
        // hold references to their local variables.
        FileChooser::setFilesChoice({});
        // The scene has to go before the members do, because its QML holds a pointer to devices.
        // Clearing the QML instance comes after it for the same reason: no item is left that could
        // still use the bridge.
        delete scene;
        BridgeManager::setQmlInstance(nullptr);
    }

    void connectBridge()
    {
        // ASSERT macros need a function returning void. A failure here leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().ensure(serial); })) << bridge().failureMessage().toStdString();
    }

    QQuickItem *show(const QString &document)
    {
        // The earlier scene is destroyed first, so item pointers taken from it must not be used
        // after another call to show.
        delete scene;
        scene = new QuickScene(QSize(900, 700));
        // The imports are put in front, so callers pass just the root object. The device manager
        // goes in by pointer and stays owned by the fixture.
        return scene->load(QStringLiteral("import QtQuick\nimport Quorvanta.Home\n") + document,
                           {{"deviceManager", QVariant::fromValue(&devices)}});
    }

    QQuickItem *find(const QString &name) const { return scene->find(name, scene->window().contentItem()); }
    QQuickItem *waitFor(const QString &name)
    {
        // The name is looked up again on each pass, because the item may not be created until
        // later. The result is null if nothing by that name turned up within ten seconds.
        QQuickItem *item = nullptr;
        waitUntil([&] { return (item = find(name)) && item->isVisible(); }, 10000);
        return item;
    }
    // Emits the item's clicked signal by name, without a mouse event, so position and enabled
    // state play no part. Tests that depend on those use scene->click instead.
    static void press(QQuickItem *item) { QMetaObject::invokeMethod(item, "clicked"); }

    // Succeeds once at least this many frames of the type have arrived since the companion began
    // recording. Tests that need an exact number compare the size afterwards.
    bool waitForFrames(const QString &type, qsizetype count)
    {
        return waitUntil([&] { return companion.receivedPayloads(type).size() >= count; }, 10000);
    }
    void setPhoneState(QJsonObject state) { companion.setState(state); }
    // No toast and an empty toast both read as an empty string here.
    QString toast() { return bridge().phoneActionToast().value_or(QString()); }
    // Whether a visible item anywhere shows this text.
    bool showsText(const QString &text, QQuickItem *under = nullptr) const
    {
        // The search covers the descendants of the start item, not the start item itself.
        under = under ? under : scene->window().contentItem();
        for (QQuickItem *child : under->childItems()) {
            // A hidden item takes its whole subtree out of the search, so text inside a closed
            // panel does not count as shown.
            if (!child->isVisible())
                continue;
            // An item without a text property reads as an empty string, so the text looked for
            // must not be empty or such an item would match.
            if (child->property("text").toString() == text || showsText(text, child))
                return true;
        }
        return false;
    }
    // Returns at once if the text is already there. Tests that may expect the same words twice
    // first show a "-" toast, so that an older message cannot satisfy the wait.
    bool waitForToast(const QString &text) { return waitUntil([&] { return toast() == text; }, 10000); }
    QList<QStringList> adbLinesWith(const QString &word) const
    {
        QList<QStringList> lines;
        for (const auto &invocation : simulator.invocations()) {
            // Compares whole arguments, not parts of them: "am" finds the argument am but not a
            // longer word that contains it.
            if (invocation.argv.contains(word))
                lines.append(invocation.argv);
        }
        return lines;
    }

    QTemporaryDir gallery;
    DeviceManager devices;
    // Built from the bench's simulator, which exists by then because base classes are constructed
    // before members.
    CompanionSimulator companion{simulator, phone};
    // Owned by the fixture: show replaces it and the destructor deletes it.
    QuickScene *scene = nullptr;
};

// ---- Quick actions ------------------------------------------------------------------------

TEST_F(HomeScreensTest, QuickActionsWorkOnlyWhileTheBridgeIsConnected)
{
    QQuickItem *card = show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    ASSERT_TRUE(card);
    // The phone is already visible to the device manager at this point, so it is the missing
    // bridge connection that disables the card.
    ASSERT_EQ(bridge().state(), State::Idle);
    EXPECT_FALSE(card->isEnabled());
    EXPECT_DOUBLE_EQ(card->opacity(), 0.5);
    // A real click on every tile, the do-not-disturb one included, reaches nothing.
    simulator.clearInvocations();
    for (const char *tile : {"findPhoneTile", "screenshotTile", "clipboardTile", "hotspotTile", "dndTile", "sendFileTile"}) {
        ASSERT_TRUE(find(tile)) << tile;
        scene->click(find(tile));
    }
    // Gives a wrongly accepted click time to reach the phone or adb before the checks for silence.
    QTest::qWait(300);
    EXPECT_FALSE(bridge().isRinging());
    EXPECT_TRUE(simulator.invocations().isEmpty());
    // The popup may not exist before its first opening, so both a missing and a hidden one pass.
    EXPECT_FALSE(find("dndPopup") && find("dndPopup")->isVisible());

    connectBridge();
    EXPECT_TRUE(card->isEnabled());
    EXPECT_DOUBLE_EQ(card->opacity(), 1.0);
    // The same click now works.
    scene->click(find("findPhoneTile"));
    // Ringing is expected as soon as the click returns; the wait below is for the frame to reach
    // the phone.
    EXPECT_TRUE(bridge().isRinging());
    ASSERT_TRUE(waitForFrames("device.ring", 1));

    // The link drops: the card dims again at once.
    companion.stop();
    // The checks follow without a wait, so the card has to react to the state change itself and
    // not to a later poll.
    bridge().disconnect();
    EXPECT_FALSE(card->isEnabled());
    EXPECT_DOUBLE_EQ(card->opacity(), 0.5);
}

TEST_F(HomeScreensTest, FindPhoneRingsThenSilencesBeforeThePhoneAnswers)
{
    // The phone never answers: the tile must change on the press alone.
    setPhoneState({{"faults", QJsonObject{{"silent", QJsonArray{"device.ring", "device.ring.stop"}}}}});
    connectBridge();
    show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    QQuickItem *tile = find("findPhoneTile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->property("title").toString(), QStringLiteral("내 폰 찾기"));
    EXPECT_FALSE(tile->property("active").toBool());

    press(tile);
    // Checked straight after the press, with no event loop wait, to prove that the tile does not
    // depend on a reply.
    EXPECT_EQ(tile->property("title").toString(), QStringLiteral("벨소리 끄기"));
    EXPECT_EQ(tile->property("symbol").toString(), QStringLiteral("bell.slash.fill"));
    EXPECT_TRUE(tile->property("active").toBool());
    ASSERT_TRUE(waitForFrames("device.ring", 1));

    press(tile);
    EXPECT_EQ(tile->property("title").toString(), QStringLiteral("내 폰 찾기"));
    ASSERT_TRUE(waitForFrames("device.ring.stop", 1));
    // Still one ring frame: the second press sent a stop and did not ring again.
    EXPECT_EQ(companion.receivedPayloads("device.ring").size(), 1);
    EXPECT_TRUE(toast().isEmpty());
}

TEST_F(HomeScreensTest, ScreenshotTileToastSaysWhatHappened)
{
    connectBridge();
    show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString toast;
    };
    // The rows depend on their order, since what arrange changes stays in force for the rest of
    // the test. The missing folder is still set in the third row, and after the screencap fault no
    // capture succeeds, so a new successful case belongs at the top.
    const Case cases[] = {
        {"saved", [] {}, QStringLiteral("스크린샷을 저장했어요")},
        // The file could not be written: the bridge's own words stay, not a claim that it was saved.
        {"not saved",
         [&] { defaults.set(QStringLiteral("galleryFolder"), gallery.filePath(QStringLiteral("missing"))); },
         QStringLiteral("스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요")},
        {"not captured",
         [&] { simulator.setFault(QStringLiteral("-s R58M exec-out screencap"), 1, {}, QStringLiteral("error")); },
         QStringLiteral("스크린샷을 찍지 못했어요")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Overwrites the previous message, so the wait below can end only on a toast caused by
        // this press.
        bridge().showToast(QStringLiteral("-"));
        // Counting from here ties the wait to this press, as the command lines of earlier rows
        // remain in the record.
        const auto before = adbLinesWith(QStringLiteral("screencap")).size();
        press(find("screenshotTile"));
        ASSERT_TRUE(waitUntil([&] { return adbLinesWith(QStringLiteral("screencap")).size() > before; }));
        ASSERT_TRUE(waitForToast(c.toast)) << toast().toStdString();
        // Nothing replaces it afterwards.
        QTest::qWait(300);
        EXPECT_EQ(toast(), c.toast);
    }
}

TEST_F(HomeScreensTest, ClipboardTileSendsTheClipboardAndTellsEmptyFromFailed)
{
    struct Case
    {
        const char *name;
        // No value means the clipboard is cleared before the press.
        std::optional<QString> text;
        QJsonObject phoneState;
        QString toast;
        // Whether a frame reaches the phone, which is separate from success: a refused or
        // unanswered frame was still sent.
        bool sends;
        // Puts the text on the clipboard marked as sensitive; the tile must then hold it back and
        // say so.
        bool secret = false;
    };
    // Two ways to fail after sending: the phone answers with ok set to false, or it gives no
    // answer at all. Both must end in the same toast.
    const QJsonObject refuses{{"replies", QJsonObject{{"clipboard.set", QJsonObject{{"ok", false}}}}}};
    const QJsonObject silent{{"faults", QJsonObject{{"silent", QJsonArray{"clipboard.set"}}}}};
    // Three rows send the same text in a row, and each must produce its own frame, so an unchanged
    // clipboard is not skipped.
    const Case cases[] = {
        {"empty", std::nullopt, {}, QStringLiteral("보낼 내용이 없어요"), false},
        {"text", QStringLiteral("회의 10시"), {}, QStringLiteral("클립보드를 폰으로 보냈어요"), true},
        {"phone refuses", QStringLiteral("회의 10시"), refuses, QStringLiteral("클립보드를 보내지 못했어요"), true},
        {"no answer", QStringLiteral("회의 10시"), silent, QStringLiteral("클립보드를 보내지 못했어요"), true},
        {"a one-time code", QStringLiteral("616161"), {}, QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요"), false, true},
    };
    connectBridge();
    show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, so the last one does not inherit the silent phone of the row
        // before it.
        setPhoneState(c.phoneState);
        if (c.secret)
            ASSERT_TRUE(QCoro::waitFor(Pasteboard::general().setSensitiveText(*c.text)));
        else if (c.text)
            Pasteboard::general().setPlainText(*c.text);
        else
            QGuiApplication::clipboard()->clear();
        bridge().showToast(QStringLiteral("-"));
        const auto before = companion.receivedPayloads("clipboard.set").size();
        press(find("clipboardTile"));
        ASSERT_TRUE(waitForToast(c.toast)) << toast().toStdString();
        if (c.sends) {
            // Exactly one more frame than before the press, which also rules out a silent second
            // attempt after a refusal.
            ASSERT_EQ(companion.receivedPayloads("clipboard.set").size(), before + 1);
            EXPECT_EQ(companion.receivedPayloads("clipboard.set").last(), (QJsonObject{{"kind", "text"}, {"text", *c.text}}));
        } else {
            EXPECT_EQ(companion.receivedPayloads("clipboard.set").size(), before);
        }
    }
}

TEST_F(HomeScreensTest, DoNotDisturbTileFollowsThePhonesAccessAndFilter)
{
    struct Case
    {
        QJsonObject dnd;
        QString symbol;
        bool active;
        // Can be empty while the tile is active: an unknown filter lights the moon but matches
        // none of the four rows.
        QString checked;  // the popover row with the checkmark; empty for none
    };
    // Access outranks the filter. The last row has a filter other than "all", yet the tile stays
    // inactive because the phone has not granted access.
    const Case cases[] = {
        {{{"access", true}, {"filter", "all"}}, "moon", false, "all"},
        {{{"access", true}, {"filter", "alarms"}}, "moon.fill", true, "alarms"},
        {{{"access", true}, {"filter", "unknown"}}, "moon.fill", true, ""},
        {{{"access", false}, {"filter", "none"}}, "moon", false, ""},
    };
    connectBridge();
    QQuickItem *card = show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    for (const Case &c : cases) {
        const QString filter = c.dnd.value("filter").toString();
        SCOPED_TRACE(filter.toStdString() + (c.dnd.value("access").toBool() ? " with access" : " without access"));
        companion.push(QStringLiteral("notif.dnd.changed"), c.dnd);
        // Neighbouring rows use different filters, so the value left by the previous row cannot
        // end this wait early.
        ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == filter; }));
        QQuickItem *tile = find("dndTile");
        EXPECT_EQ(tile->property("symbol").toString(), c.symbol);
        EXPECT_EQ(tile->property("active").toBool(), c.active);
        // Without access there is no popover to compare; pressing the tile in that state is
        // covered by a separate test.
        if (!c.dnd.value("access").toBool())
            continue;
        // Opens the popover through the card's property, which keeps this test about the marks and
        // not about the press.
        card->setProperty("showDnd", true);
        ASSERT_TRUE(waitFor("dndRow_all"));
        for (const char *row : {"all", "priority", "alarms", "none"}) {
            // Each row has a mark with the same name, so the search has to start at the row and
            // not at the window.
            QQuickItem *mark = scene->find(QStringLiteral("dndMark"), find(QStringLiteral("dndRow_") + row));
            ASSERT_TRUE(mark) << row;
            EXPECT_EQ(mark->property("symbol").toString(),
                      c.checked == QLatin1String(row) ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"))
                << row;
        }
        // Closed again so that the next row of the table starts from a fresh opening.
        card->setProperty("showDnd", false);
    }
}

TEST_F(HomeScreensTest, ChoosingADoNotDisturbModeClosesAtOnceAndTheMarkFollowsTheReply)
{
    // The reply to the change is held back for 0.6 seconds. That opens a window in which the
    // request has arrived but the bridge must still report the old filter.
    setPhoneState({{"dnd", QJsonObject{{"access", true}, {"filter", "all"}}},
                   {"faults", QJsonObject{{"slow", QJsonObject{{"notif.dnd.set", 0.6}}}}}});
    connectBridge();
    // Access has to be known before the press, since without it the tile opens the companion app
    // instead of the popover.
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().access; }));
    QQuickItem *card = show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    press(find("dndTile"));
    EXPECT_TRUE(card->property("showDnd").toBool());
    QQuickItem *alarms = waitFor("dndRow_alarms");
    ASSERT_TRUE(alarms);
    press(alarms);
    // The popover closes on the choice itself, before the phone has even received the request.
    EXPECT_FALSE(card->property("showDnd").toBool());
    ASSERT_TRUE(waitForFrames("notif.dnd.set", 1));
    EXPECT_EQ(companion.receivedPayloads("notif.dnd.set").first(), (QJsonObject{{"filter", "alarms"}}));
    // Falls inside the 0.6 second delay: the old filter must stand until the phone confirms the
    // new one.
    EXPECT_EQ(bridge().phoneDnd().filter, QStringLiteral("all"));
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == QLatin1String("alarms"); }));
    EXPECT_EQ(find("dndTile")->property("symbol").toString(), QStringLiteral("moon.fill"));
    EXPECT_TRUE(toast().isEmpty());
}

TEST_F(HomeScreensTest, DoNotDisturbWithoutAccessOpensTheCompanionAppInstead)
{
    setPhoneState({{"dnd", QJsonObject{{"access", false}, {"filter", "unknown"}}}});
    connectBridge();
    QQuickItem *card = show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    // Drops the commands issued while connecting, so the first am line found below belongs to this
    // press.
    simulator.clearInvocations();
    press(find("dndTile"));
    ASSERT_TRUE(waitUntil([&] { return !adbLinesWith(QStringLiteral("am")).isEmpty(); }));
    EXPECT_EQ(adbLinesWith(QStringLiteral("am")).first(),
              (QStringList{"-s", serial, "shell", "am", "start", "-n", "dev.bremmarod.quorvanta/.MainActivity"}));
    EXPECT_FALSE(card->property("showDnd").toBool());
    // Opening the app replaces the request; no filter change may be sent along with it.
    EXPECT_TRUE(companion.receivedPayloads("notif.dnd.set").isEmpty());
}

TEST_F(HomeScreensTest, SendFileTilePushesTheChosenFileIntoDownloads)
{
    connectBridge();
    show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    QTemporaryDir files;
    // The name holds a space and non-ASCII letters, to show that it reaches adb as one unbroken
    // argument.
    const QString path = files.filePath(QStringLiteral("보고서 최종.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();

    // Cancelled: nothing is sent or said.
    QString prompt;
    // Returning an empty list plays the part of a cancelled dialog. The accept label is kept so
    // the test can tell that the dialog was really asked for.
    FileChooser::setFilesChoice([&](const QString &, const QString &acceptLabel, bool) {
        prompt = acceptLabel;
        return QStringList();
    });
    simulator.clearInvocations();
    press(find("sendFileTile"));
    QTest::qWait(300);
    // Without this check, a tile that did nothing at all would pass the two checks for silence
    // below.
    EXPECT_EQ(prompt, QStringLiteral("보내기"));
    EXPECT_TRUE(simulator.invocations().isEmpty());
    EXPECT_TRUE(toast().isEmpty());

    FileChooser::setFilesChoice([&](const QString &, const QString &, bool) { return QStringList{path}; });
    press(find("sendFileTile"));
    ASSERT_TRUE(waitForToast(QStringLiteral("파일을 폰으로 보냈어요")));
    ASSERT_EQ(adbLinesWith(QStringLiteral("push")).size(), 1);
    // The last argument of the push is the target path, which keeps the file's own name.
    EXPECT_EQ(adbLinesWith(QStringLiteral("push")).first().last(), QStringLiteral("/sdcard/Download/보고서 최종.pdf"));

    // From here on a push to this phone exits with code 1. The toast must change from the success
    // text still showing to the failure text.
    simulator.setFault(QStringLiteral("-s R58M push"), 1, {}, QStringLiteral("adb: error: failed to copy"));
    press(find("sendFileTile"));
    ASSERT_TRUE(waitForToast(QStringLiteral("파일을 보내지 못했어요")));
}

TEST_F(HomeScreensTest, HotspotTileOpensTheTetheringSettings)
{
    connectBridge();
    show(QStringLiteral("QuickActionsGrid { serial: \"R58M\"; width: 360 }"));
    simulator.clearInvocations();
    press(find("hotspotTile"));
    ASSERT_TRUE(waitForToast(QStringLiteral("휴대폰에서 핫스팟 설정을 열었어요")));
    // One command is enough: the settings page is opened once per press.
    ASSERT_EQ(adbLinesWith(QStringLiteral("am")).size(), 1);
    EXPECT_EQ(adbLinesWith(QStringLiteral("am")).first().last(), QStringLiteral("android.settings.TETHER_SETTINGS"));
}

// ---- Media screen -------------------------------------------------------------------------

QJsonObject session(const QString &title, const QString &artist, bool playing = true, const QString &app = "YouTube Music",
                    const QString &art = {})
{
    // The album is filled in for each session, so the media test can prove that it stays off the
    // screen.
    QJsonObject media{{"hasSession", true}, {"playing", playing}, {"title", title}, {"artist", artist},
                      {"album", "앨범 이름"}, {"app", app}};
    // The default argument is a null string, which leaves the key out altogether. An empty but
    // non-null string would still be written.
    if (!art.isNull())
        media["art"] = art;
    return media;
}

TEST_F(HomeScreensTest, MediaScreenWithoutAPhoneShowsTheGateAndStillAsks)
{
    simulator.setTransports({});
    // The constructor has already polled with a phone attached, so the device manager must look
    // again to notice that it is gone.
    pollDevices(devices);
    QQuickItem *view = show(QStringLiteral("MediaView { width: 900; height: 700 }"));
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor("noPhoneNotice"));
    EXPECT_FALSE(find("mediaPlayer")->isVisible());
    EXPECT_FALSE(find("mediaEmptyState")->isVisible());
    auto *poller = view->findChild<NowPlayingPoller *>();
    ASSERT_TRUE(poller);
    // The poller runs while the gate is shown, so the view does not need to be reopened once a
    // phone appears.
    EXPECT_TRUE(poller->isActive());
    // The status requests fail at once and change nothing.
    QSignalSpy polls(poller, &NowPlayingPoller::pollFinished);
    ASSERT_TRUE(polls.wait(10000));
    EXPECT_FALSE(bridge().nowPlaying());
}

TEST_F(HomeScreensTest, MediaScreenShowsTheSessionAsThePhoneReportsIt)
{
    struct Case
    {
        const char *name;
        QJsonObject media;
        // Whether the player is expected; when false the empty state takes its place and the
        // fields below are not checked.
        bool player;
        QString title;
        QString artist;  // empty: no artist line
        QString app;  // empty: no app line
        QString playSymbol;
        QString playHelp;
        bool artwork;
    };
    // An empty title alone falls back to a fixed text, while an empty title and artist together
    // count as no track and show the empty state. The two last rows carry artwork that cannot be
    // shown: the track must still appear, with the placeholder in place of the picture.
    const Case cases[] = {
        {"no session", {{"hasSession", false}}, false, {}, {}, {}, {}, {}, false},
        {"session without a track", session("", ""), false, {}, {}, {}, {}, {}, false},
        {"playing", session("밤편지", "아이유"), true, "밤편지", "아이유", "YouTube Music", "pause.fill", "재생을 잠시 멈춰요", false},
        {"paused, no title", session("", "아이유", false), true, "재생 중", "아이유", "YouTube Music", "play.fill",
         "재생을 다시 시작해요", false},
        {"no artist, no app", session("Podcast", "", true, ""), true, "Podcast", {}, {}, "pause.fill", "재생을 잠시 멈춰요",
         false},
        {"artwork", session("밤편지", "아이유", true, "Melon", pngBase64()), true, "밤편지", "아이유", "Melon", "pause.fill",
         "재생을 잠시 멈춰요", true},
        {"artwork with a line break", session("밤편지", "아이유", true, "Melon", pngBase64().insert(8, '\n')), true, "밤편지",
         "아이유", "Melon", "pause.fill", "재생을 잠시 멈춰요", false},
        {"artwork that is no picture", session("밤편지", "아이유", true, "Melon", "aGVsbG8="), true, "밤편지", "아이유", "Melon",
         "pause.fill", "재생을 잠시 멈춰요", false},
    };
    connectBridge();
    // A pause of 100 ms between requests lets each new phone state arrive quickly.
    QQuickItem *view = show(QStringLiteral("MediaView { width: 900; height: 700; poller.pauseMilliseconds: 100 }"));
    ASSERT_TRUE(view);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setPhoneState({{"media", c.media}});
        // Decoding the same JSON gives the exact value the bridge should hold once a poll has
        // fetched this row's session.
        const NowPlaying expected = NowPlaying::decode(c.media);
        ASSERT_TRUE(waitUntil([&] { return bridge().nowPlaying() == expected; }));
        // Lets the scene settle on the new session before its items are read.
        QTest::qWait(50);
        if (!c.player) {
            ASSERT_TRUE(waitFor("mediaEmptyState"));
            EXPECT_FALSE(find("mediaPlayer")->isVisible());
            continue;
        }
        ASSERT_TRUE(waitFor("mediaPlayer"));
        EXPECT_FALSE(find("mediaEmptyState")->isVisible());
        EXPECT_EQ(find("trackTitle")->property("text").toString(), c.title);
        EXPECT_EQ(find("trackArtist")->isVisible(), !c.artist.isEmpty());
        if (!c.artist.isEmpty()) {
            EXPECT_EQ(find("trackArtist")->property("text").toString(), c.artist);
        }
        EXPECT_EQ(find("trackApp")->isVisible(), !c.app.isEmpty());
        EXPECT_EQ(find("playPauseButton")->property("symbol").toString(), c.playSymbol);
        EXPECT_EQ(find("playPauseButton")->property("help").toString(), c.playHelp);
        // The artwork is decoded in a decoder process: it shows once that has answered.
        EXPECT_TRUE(waitUntil([&] { return find("artwork")->property("valid").toBool() == c.artwork; }, 10000));
        // Exactly one of picture and placeholder is up, which is why this comes after the wait for
        // the decoder.
        EXPECT_EQ(find("artworkPlaceholder")->isVisible(), !c.artwork);
        EXPECT_TRUE(showsText(c.title));
        // The album is never shown.
        EXPECT_FALSE(showsText(QStringLiteral("앨범 이름")));
    }
}

TEST_F(HomeScreensTest, MediaButtonsSendOneCommandEachAndChangeNothingThemselves)
{
    setPhoneState({{"media", session("밤편지", "아이유", true)}});
    connectBridge();
    show(QStringLiteral("MediaView { width: 900; height: 700 }"));
    ASSERT_TRUE(waitFor("mediaPlayer"));
    press(find("playPauseButton"));
    ASSERT_TRUE(waitForFrames("media.command", 1));
    // Time for a second command or an early change of the button to show itself.
    QTest::qWait(300);
    EXPECT_EQ(companion.receivedPayloads("media.command"), (QList<QJsonObject>{QJsonObject{{"action", "playpause"}}}));
    // The command was sent, but the phone still reports playing, so the pause symbol has to stay.
    EXPECT_EQ(find("playPauseButton")->property("symbol").toString(), QStringLiteral("pause.fill"));

    press(find("previousButton"));
    press(find("nextButton"));
    press(find("nextButton"));
    // Frames are counted from the start of the test, so the four include the first playpause.
    ASSERT_TRUE(waitForFrames("media.command", 4));
    QStringList actions;
    for (const QJsonObject &payload : companion.receivedPayloads("media.command"))
        actions.append(payload.value("action").toString());
    EXPECT_EQ(actions, (QStringList{"playpause", "prev", "next", "next"}));

    // The phone's next report flips the button.
    setPhoneState({{"media", session("밤편지", "아이유", false)}});
    // The state was changed along with the push, so a status request that follows agrees with the
    // update and does not flip the button back.
    companion.push(QStringLiteral("media.update"), session("밤편지", "아이유", false));
    ASSERT_TRUE(waitUntil([&] { return find("playPauseButton")->property("symbol").toString() == "play.fill"; }));
}

TEST_F(HomeScreensTest, MediaStatusIsAskedOneAtATimeAndOnlyWhileShown)
{
    // Each answer takes 400 ms; the pause between requests is 50 ms.
    setPhoneState({{"media", session("밤편지", "아이유")},
                   {"faults", QJsonObject{{"slow", QJsonObject{{"media.status", 0.4}}}}}});
    connectBridge();
    QQuickItem *view = show(QStringLiteral("MediaView { width: 900; height: 700; poller.pauseMilliseconds: 50 }"));
    auto *poller = view->findChild<NowPlayingPoller *>();
    ASSERT_TRUE(poller);
    // Requests the phone has seen against answers the poller has taken: never two in flight, however
    // slowly this machine runs (without waiting for each answer, eight would go out per answer).
    QSignalSpy answered(poller, &NowPlayingPoller::pollFinished);
    // Opening the view may already have sent a request, so counting starts from here.
    const auto before = companion.receivedPayloads("media.status").size();
    qsizetype mostInFlight = 0;
    ASSERT_TRUE(waitUntil([&] {
        const qsizetype asked = companion.receivedPayloads("media.status").size() - before;
        // Sampled on each pass of the wait. With two requests seen and one answer taken the
        // difference is 1, which is the most allowed.
        mostInFlight = std::max(mostInFlight, asked - answered.count());
        return asked >= 3;
    }));
    EXPECT_LE(mostInFlight, 1);
    // Hidden and shown again quickly: still one request at a time.
    view->setVisible(false);
    view->setVisible(true);
    view->setVisible(false);
    // After the quick toggling the view ends hidden, and the poller must have stopped with it.
    EXPECT_FALSE(poller->isActive());
    QSignalSpy polls(poller, &NowPlayingPoller::pollFinished);
    // Lets a request that was already out finish. The result is not checked, because there may be
    // none.
    polls.wait(2000);
    const auto stopped = companion.receivedPayloads("media.status").size();
    // Longer than a 400 ms answer and a 50 ms pause together, so a poller that was still running
    // would have asked again by now.
    QTest::qWait(600);
    EXPECT_EQ(companion.receivedPayloads("media.status").size(), stopped);
}

} // namespace
