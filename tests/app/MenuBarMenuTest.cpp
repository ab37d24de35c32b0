/*
 * Drives the menu bar menu against a simulated phone and companion app, and checks its items,
 * their order and what they cause. The tests plug the phone in with phonePlugged(), connect with
 * connectBridge(), then find items by their text and trigger them; results are read from the
 * companion's received frames, the simulator's adb commands, the stored defaults or the calls list
 * that the menu's callbacks fill. The menu is made on first use and rebuilds itself later, so the
 * helpers go through menu(), which lets pending events run first. Two table tests at the end cover
 * free file names and the shown phone name without a menu.
 */
#include "BridgeTestBench.h"
#include "support/DevicePoll.h"

#include "adb/DeviceManager.h"
#include "app/MenuBarMenu.h"
#include "adb/PhoneDownloadPush.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/Pasteboard.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using State = BridgeManager::State;

namespace {

const QString serial = QStringLiteral("R58M");
const QString code = QStringLiteral("ABCD2345EFGH");

// The phone items of the menu, between "창 열기" and the history or the switches.
const QStringList phoneItems = {"폰으로 클립보드 보내기", "파일 폰으로 보내기…", "내 폰 찾기 (벨 울리기)", "벨소리 끄기",
                                "휴대폰 핫스팟 열기"};

class MenuBarMenuTest : public ::testing::Test, public BridgeTestBench
{
protected:
    MenuBarMenuTest()
    {
        // Set before the phone is plugged in, so that its profile is read with these values; a
        // test that wants another name sets them again before phonePlugged().
        simulator.setProperties(serial, {{QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                         {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        Pasteboard::general().setPlainText(QStringLiteral("desktop clipboard"));
    }

    void phonePlugged()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        pollDevices(devices);
        // The poll only starts the work: the profile for this serial arrives later, and the menu
        // tests need it to have a phone at all.
        ASSERT_TRUE(waitUntil([&] { return devices.profiles().contains(serial); }));
    }

    // Call it after phonePlugged(). The companion gets its state and code before it starts, so the
    // first refresh already carries phoneState.
    void connectBridge(const QJsonObject &phoneState = {})
    {
        companion.setState(phoneState);
        companion.install();
        companion.setCode(code);
        companion.start();
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();
        // Connecting and refreshing leave frames and adb commands behind. Cleared here, the logs
        // hold what happens after the connection, which received() and the tests rely on.
        companion.clearLogs();
        simulator.clearInvocations();
    }

    MenuBarMenu &menu()
    {
        if (!m_menu) {
            // The last callbacks stand in for the desktop: opening the window and quitting are
            // only noted in calls, the file chooser answers with chosenFiles at once, and the
            // login item is a plain flag.
            m_menu = std::make_unique<MenuBarMenu>(MenuBarMenu::Services{
                devices, bridge(), history, defaults, ADBManager::shared(), [this] { calls << "open main window"; },
                [this] { calls << "quit"; }, [this] { return chosenFiles; }, [this] { return loginItem; },
                [this](bool on) {
                    calls << QStringLiteral("login %1").arg(on);
                    // A refused change is still noted in calls, but leaves loginItem as it was and
                    // reports false to the menu.
                    if (loginItemWorks)
                        loginItem = on;
                    return loginItemWorks;
                }});
        }
        // Changes reach the menu through a deferred rebuild.
        QCoreApplication::processEvents();
        return *m_menu;
    }

    QList<QAction *> actions() { return menu().menu()->actions(); }

    // Needs the exact text, so an item whose title changes with its state, such as do-not-disturb,
    // is found only under its present title. Gives nullptr when there is none.
    QAction *item(const QString &text)
    {
        for (QAction *action : actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Every item: its text ("-" for a separator) and whether it can be clicked.
    QStringList layout()
    {
        QStringList lines;
        for (QAction *action : actions())
            lines << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
        return lines;
    }

    void trigger(const QString &text)
    {
        QAction *action = item(text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        action->trigger();
    }

    // The payload of the newest frame of that type, as later matches overwrite earlier ones; an
    // empty object when none came.
    QJsonObject lastFrame(const QString &type)
    {
        QJsonObject found;
        for (const auto &frame : companion.receivedFrames()) {
            if (frame.value(QStringLiteral("type")).toString() == type)
                found = frame.value(QStringLiteral("payload")).toObject();
        }
        return found;
    }

    // True at once if such a frame is already in the log, so clear the log first when the same
    // type was received before.
    bool received(const QString &type)
    {
        return waitUntil([&] { return companion.receivedTypes().contains(type); }, 5000);
    }

    DeviceManager devices{ADBManager::shared()};
    ClipboardHistory history{defaults, Pasteboard::general()};
    CompanionSimulator companion{simulator, serial};
    QStringList calls;
    QStringList chosenFiles;
    bool loginItem = false;
    bool loginItemWorks = true;

private:
    // Declared last and so destroyed first: its callbacks use the members above through this.
    std::unique_ptr<MenuBarMenu> m_menu;
};

TEST_F(MenuBarMenuTest, WithoutAPhoneOnlyTheWindowTheSwitchesAndQuitWork)
{
    // With an empty history there is no history submenu in this list. The two switches stay
    // clickable because they concern the desktop, not the phone.
    EXPECT_EQ(layout(), QStringList({"연결된 기기 없음 (off)", "-", "창 열기", "폰으로 클립보드 보내기 (off)",
                                     "파일 폰으로 보내기… (off)", "내 폰 찾기 (벨 울리기) (off)", "벨소리 끄기 (off)",
                                     "휴대폰 핫스팟 열기 (off)", "휴대폰 방해 금지 켜기 (off)", "-", "데스크톱 알림으로 받기",
                                     "로그인 시 자동 실행", "-", "Quorvanta 종료"}));
    trigger(QStringLiteral("창 열기"));
    trigger(QStringLiteral("Quorvanta 종료"));
    EXPECT_EQ(calls, QStringList({"open main window", "quit"}));
}

TEST_F(MenuBarMenuTest, TheHeaderAndTheItemsFollowThePhoneAndTheBridge)
{
    phonePlugged();
    ASSERT_TRUE(actions().first()->text().endsWith(QStringLiteral(" · 연결 중…"))) << actions().first()->text().toStdString();
    // The name is the part before the separator; it is kept to check that only the state after it
    // changes below.
    const QString phone = actions().first()->text().section(QStringLiteral(" · "), 0, 0);
    EXPECT_FALSE(phone.isEmpty());
    for (const QString &text : phoneItems)
        EXPECT_FALSE(item(text)->isEnabled()) << text.toStdString();

    // The bridge is connected but the phone refuses do-not-disturb access, which separates the two
    // reasons an item can be off.
    connectBridge({{QStringLiteral("dnd"), QJsonObject{{"access", false}, {"filter", "all"}}}});
    ASSERT_TRUE(waitUntil([&] { return actions().first()->text() == phone + QStringLiteral(" · 연결됨"); }));
    for (const QString &text : phoneItems)
        EXPECT_TRUE(item(text)->isEnabled()) << text.toStdString();
    // Without do-not-disturb access that item alone stays off.
    EXPECT_FALSE(item(QStringLiteral("휴대폰 방해 금지 켜기"))->isEnabled());

    // The phone is still plugged in, so the header goes back to connecting and not to the text for
    // no device.
    bridge().disconnect();
    ASSERT_TRUE(waitUntil([&] { return actions().first()->text() == phone + QStringLiteral(" · 연결 중…"); }));
    EXPECT_FALSE(item(QStringLiteral("벨소리 끄기"))->isEnabled());
}

TEST_F(MenuBarMenuTest, ThePhoneItemsReachThePhone)
{
    phonePlugged();
    connectBridge();
    trigger(QStringLiteral("폰으로 클립보드 보내기"));
    ASSERT_TRUE(received(QStringLiteral("clipboard.set")));
    // The text is the one the fixture's constructor put on the pasteboard.
    EXPECT_EQ(lastFrame(QStringLiteral("clipboard.set")), (QJsonObject{{"kind", "text"}, {"text", "desktop clipboard"}}));
    trigger(QStringLiteral("내 폰 찾기 (벨 울리기)"));
    EXPECT_TRUE(received(QStringLiteral("device.ring")));
    trigger(QStringLiteral("벨소리 끄기"));
    EXPECT_TRUE(received(QStringLiteral("device.ring.stop")));
    trigger(QStringLiteral("휴대폰 핫스팟 열기"));
    // The hotspot screen is opened by an adb command and not by a bridge frame, so it is looked
    // for among the simulator's invocations.
    EXPECT_TRUE(waitUntil([&] {
        for (const auto &invocation : simulator.invocations()) {
            if (invocation.argv.join(' ').contains(QStringLiteral("android.settings.TETHER_SETTINGS")))
                return true;
        }
        return false;
    }));
}

TEST_F(MenuBarMenuTest, DoNotDisturbTurnsOffAFilteringPhoneAndOnTheOthers)
{
    // The title and the frame sent depend on the filter: "priority", "alarms" and "none" all offer
    // to turn it off and send "all"; "all" and also "unknown" offer to turn it on and send
    // "priority".
    const struct {
        QString filter;
        QString title;
        QString sent;
    } cases[] = {
        {"priority", "방해 금지 끄기", "all"},
        {"alarms", "방해 금지 끄기", "all"},
        {"none", "방해 금지 끄기", "all"},
        {"all", "휴대폰 방해 금지 켜기", "priority"},
        {"unknown", "휴대폰 방해 금지 켜기", "priority"},
    };
    phonePlugged();
    connectBridge();
    for (const auto &test : cases) {
        companion.setState({{QStringLiteral("dnd"), QJsonObject{{"access", true}, {"filter", test.filter}}}});
        // The push makes the connected bridge learn the new filter; the state set above keeps the
        // simulated phone in agreement with it.
        companion.push(QStringLiteral("notif.dnd.changed"), {{"access", true}, {"filter", test.filter}});
        ASSERT_TRUE(waitUntil([&] { return item(test.title) && item(test.title)->isEnabled(); }))
            << test.filter.toStdString();
        // Without this, the notif.dnd.set of the previous case would satisfy received() at once
        // and lastFrame() could give the old payload.
        companion.clearLogs();
        trigger(test.title);
        ASSERT_TRUE(received(QStringLiteral("notif.dnd.set"))) << test.filter.toStdString();
        EXPECT_EQ(lastFrame(QStringLiteral("notif.dnd.set")).value("filter").toString(), test.sent)
            << test.filter.toStdString();
        // The reply is the phone's new state.
        ASSERT_TRUE(waitUntil([&] { return bridge().phoneDnd().filter == test.sent; }));
    }
}

TEST_F(MenuBarMenuTest, TheHistorySubmenuShowsTheNewestTenAndSendsTheFullText)
{
    EXPECT_EQ(item(QStringLiteral("클립보드 기록")), nullptr);
    // One character more than the 40 a title shows, so the ellipsis must appear.
    const QString longText = QString(41, QLatin1Char('x'));
    // Ten entries here and two below make twelve; the ten newest are listed, so "entry 1" and
    // "entry 2" drop out.
    for (int number = 1; number <= 10; ++number)
        history.add(QStringLiteral("entry %1").arg(number));
    history.add(longText);
    history.add(QStringLiteral("first line\nsecond line"));

    QAction *submenu = item(QStringLiteral("클립보드 기록"));
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu->menu(), nullptr);
    QStringList titles;
    for (QAction *action : submenu->menu()->actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Newest first, with the line break shown as a space.
    EXPECT_EQ(titles, QStringList({"first line second line", QString(40, QLatin1Char('x')) + "…", "entry 10", "entry 9",
                                   "entry 8", "entry 7", "entry 6", "entry 5", "entry 4", "entry 3", "-", "기록 지우기"}));
    // The submenu has its own separator below it.
    const qsizetype at = actions().indexOf(submenu);
    EXPECT_TRUE(actions()[at + 1]->isSeparator());

    phonePlugged();
    connectBridge();
    // Index 1 is the shortened title, so this shows that the stored text is sent and not the
    // title.
    submenu->menu()->actions()[1]->trigger();
    EXPECT_EQ(Pasteboard::general().plainText(), longText);
    ASSERT_TRUE(received(QStringLiteral("clipboard.set")));
    EXPECT_EQ(lastFrame(QStringLiteral("clipboard.set")).value("text").toString(), longText);
    EXPECT_EQ(history.entries()[1].text, longText) << "copying back does not move the entry";

    submenu->menu()->actions().last()->trigger();
    EXPECT_TRUE(history.entries().isEmpty());
    EXPECT_EQ(item(QStringLiteral("클립보드 기록")), nullptr);
    const qsizetype dnd = actions().indexOf(item(QStringLiteral("휴대폰 방해 금지 켜기")));
    // One separator follows do-not-disturb and then the first switch: the submenu's own separator
    // went away with it.
    EXPECT_TRUE(actions()[dnd + 1]->isSeparator());
    EXPECT_EQ(actions()[dnd + 2]->text(), QStringLiteral("데스크톱 알림으로 받기"));
}

// A menu entry shows "&" of a copied text or a phone name as written, with no mnemonic made of it.
TEST_F(MenuBarMenuTest, AmpersandsOfPhoneNamesAndCopiedTextsAreShownAsWritten)
{
    simulator.setProperties(serial, {{QStringLiteral("ro.product.model"), QStringLiteral("R&D phone")},
                                     {QStringLiteral("ro.product.manufacturer"), QStringLiteral("A&B")}});
    phonePlugged();
    history.add(QStringLiteral("R&D 회의록"));
    // Two ampersands in the copied text must both survive, which a menu that escapes only single
    // ones would fail.
    history.add(QStringLiteral("Q&&A"));

    QAction *header = actions().first();
    // Unless set, QAction's icon text is the text without its mnemonic marks: "R&&D" gives "R&D",
    // while an unescaped "R&D" would give "RD". It therefore reads as the user sees the item.
    EXPECT_TRUE(header->iconText().contains(QStringLiteral("R&D phone"))) << header->iconText().toStdString();
    QAction *submenu = item(QStringLiteral("클립보드 기록"));
    ASSERT_NE(submenu, nullptr);
    QStringList shown;
    for (QAction *action : submenu->menu()->actions().mid(0, 2))
        shown << action->iconText();
    EXPECT_EQ(shown, QStringList({"Q&&A", "R&D 회의록"}));
}

TEST_F(MenuBarMenuTest, TheSwitchesStoreTheirStateAndTheLoginItemFallsBackWhenRefused)
{
    QAction *notifications = item(QStringLiteral("데스크톱 알림으로 받기"));
    // Nothing has been stored yet, so the switch is on by default.
    EXPECT_TRUE(notifications->isChecked());
    notifications->trigger();
    EXPECT_EQ(defaults.object(QStringLiteral("forwardNotifications")), QJsonValue(false));
    item(QStringLiteral("데스크톱 알림으로 받기"))->trigger();
    EXPECT_EQ(defaults.object(QStringLiteral("forwardNotifications")), QJsonValue(true));

    item(QStringLiteral("로그인 시 자동 실행"))->trigger();
    EXPECT_TRUE(item(QStringLiteral("로그인 시 자동 실행"))->isChecked());
    loginItemWorks = false;
    // The item is on, so this asks to turn it off and is refused; the tick must then come from the
    // actual login item and not from the click.
    item(QStringLiteral("로그인 시 자동 실행"))->trigger();
    loginItem = true;  // the system kept the entry
    // The bool is written as a number: 1 for on, 0 for off.
    EXPECT_EQ(calls, QStringList({"login 1", "login 0"}));
    EXPECT_TRUE(item(QStringLiteral("로그인 시 자동 실행"))->isChecked());
}

TEST_F(MenuBarMenuTest, ChosenFilesArePushedOneByOneWithoutReplacingPhoneFiles)
{
    QTemporaryDir desktop;
    const QStringList names = {"a.txt", "b.txt", "c.txt"};
    for (const QString &name : names) {
        QFile file(desktop.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Holding its own name, a file tells later which desktop file ended up under a phone path.
        // It is flushed when the QFile goes out of scope at the end of the round.
        file.write(name.toUtf8());
        chosenFiles << file.fileName();
    }
    simulator.writePhoneFile(serial, QStringLiteral("/sdcard/Download/a.txt"), "already on the phone");
    // Takes "a-1.txt" in another case. With "a.txt" taken too, the first free name is "a-2.txt".
    simulator.writePhoneFile(serial, QStringLiteral("/sdcard/Download/A-1.txt"), "also there");
    phonePlugged();
    connectBridge();
    // Only the push of the second file fails, to show that the third is still sent.
    simulator.setFault(QStringLiteral("-s R58M push ") + chosenFiles[1], 1, {}, QStringLiteral("adb: error: failed"));

    // The spy must exist before the trigger. The phone's files are read after the first signal, so
    // the test counts on one that comes at the end of the batch.
    QSignalSpy pushed(&menu(), &MenuBarMenu::filesPushed);
    trigger(QStringLiteral("파일 폰으로 보내기…"));
    ASSERT_TRUE(pushed.wait(15000));
    // Gives an empty array for a file that is not on the phone, which is how b.txt is expected
    // below.
    const auto phoneFile = [&](const QString &path) {
        QFile file(simulator.localPathOf(serial, path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(phoneFile(QStringLiteral("/sdcard/Download/a.txt")), "already on the phone");
    EXPECT_EQ(phoneFile(QStringLiteral("/sdcard/Download/a-2.txt")), "a.txt");
    EXPECT_EQ(phoneFile(QStringLiteral("/sdcard/Download/b.txt")), QByteArray());
    EXPECT_EQ(phoneFile(QStringLiteral("/sdcard/Download/c.txt")), "c.txt");
}

TEST_F(MenuBarMenuTest, NothingIsPushedWithoutAPhoneOrWhenTheChooserIsCancelled)
{
    QTemporaryDir desktop;
    QFile file(desktop.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // chosenFiles is still empty here, as after a cancelled chooser.
    menu().sendFiles();
    chosenFiles = {file.fileName()};
    // Goes past the chooser with a real file, so the missing phone alone must stop it. The wait
    // runs until the push has ended; any adb command would be recorded by then.
    QCoro::waitFor(menu().pushFiles(chosenFiles));
    EXPECT_TRUE(simulator.invocations().isEmpty());
}

TEST(PhoneDownloadPush, AFreeNameKeepsTheExtension)
{
    // Names are compared without regard to case but keep their own: for "Photo.JPG" both
    // "photo.jpg" and "photo-1.jpg" are taken, which gives "Photo-2.JPG". The number goes before
    // the last extension only, and a leading dot starts no extension.
    const struct {
        QString name;
        QSet<QString> taken;
        QString free;
    } cases[] = {
        {"photo.jpg", {}, "photo.jpg"},
        {"photo.jpg", {"photo.jpg"}, "photo-1.jpg"},
        {"Photo.JPG", {"photo.jpg", "photo-1.jpg"}, "Photo-2.JPG"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar-1.gz"},
        {"README", {"readme"}, "README-1"},
        {".profile", {".profile"}, ".profile-1"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(PhoneDownloadPush::freeName(test.name, test.taken), test.free) << test.name.toStdString();
}

TEST(MenuBarMenuPhoneName, FallsBackToTheModelThenTheSerial)
{
    const auto transport = [](const QString &serial, std::optional<QString> model) {
        AdbDevice device;
        device.serial = serial;
        device.state = AdbDevice::ConnectionState::Device;
        device.model = std::move(model);
        return device;
    };
    // With nothing in the profile to name the phone, the name has to come from the transport or
    // the device itself.
    DeviceProfile blank;
    // An empty model counts as none and gives the transport's serial; with no transport, the
    // device's own "HW1" is left. Underscores in a model become spaces.
    const struct {
        const char *name;
        PhysicalDevice device;
        QString shown;
    } cases[] = {
        {"model with underscores", {"HW1", blank, {transport("R58M", QStringLiteral("SM_S918N"))}}, "SM S918N"},
        {"empty model", {"HW1", blank, {transport("R58M", QString())}}, "R58M"},
        {"no model", {"HW1", blank, {transport("R58M", std::nullopt)}}, "R58M"},
        {"no transport", {"HW1", blank, {}}, "HW1"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(test.device.shownName(), test.shown) << test.name;
}

} // namespace
