/*
 * Loads the settings screens from QML, works their controls and checks both what the screens show
 * and what reaches the store, the login item, the language choice and the bug report. Items are
 * found by object name and read through their properties. The store and the hooks for
 * authorization, folder choice and relaunching belong to the whole process, so the fixture resets
 * the keys and sets its own answers before a test loads a screen. Tests that need another answer
 * replace the hook first, then load.
 */
#include "../ui/QuickScene.h"

#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"
#include "platform/loginitem/LoginItem.h"
#include "settings/BugReport.h"
#include "settings/FileChooser.h"
#include "settings/SettingsActions.h"
#include "settings/Updater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <utility>

// The screens are loaded from text that imports Quorvanta.Settings, and a statically linked QML
// module is found only when its plugin is named here.
Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)

namespace {

using namespace std::chrono_literals;

// The settings screens offscreen, on the process's own store (in the test's private home).
class SettingsScreensTest : public ::testing::Test
{
protected:
    // Brings the process back to a first start: no stored option, no autostart entry,
    // notifications allowed. Removing the keys matters because the store outlives a test, and a
    // switch turned off in one would still be off in the next.
    SettingsScreensTest()
    {
        UserDefaults &store = defaults();
        for (const char *key : {"forwardNotifications", "clipboardSync", "audioForwarding", "photoAutoImport",
                                "galleryFolder", "appLanguage", "AppleLanguages"})
            store.remove(QString::fromLatin1(key));
        // Registered values are defaults, not stored ones: the hub test sees these options on
        // while hasStoredValue is still false. The two other switches read as on without being
        // registered.
        store.registerDefaults({{QStringLiteral("clipboardSync"), true}, {QStringLiteral("photoAutoImport"), true}});
        QFile::remove(LoginItem::autostartFilePath());
        setLoginItem(false);
        SettingsActions::setAuthorizationCheck([]() -> QCoro::Task<bool> { co_return true; });
        // Counts the relaunches asked for instead of starting the application again.
        AppLanguage::setRelauncher([this] { ++relaunches; });
    }
    // The hooks hold references to the fixture or to a test's local variables, so they must not
    // stay in place after those are gone.
    ~SettingsScreensTest() override
    {
        SettingsActions::setAuthorizationCheck({});
        FileChooser::setFolderChoice({});
        AppLanguage::setRelauncher({});
    }

    static UserDefaults &defaults() { return UserDefaults::standard(); }

    // The extra text goes between the braces of the hub, so it can set properties on it.
    QQuickItem *loadHub(const QString &extra = {})
    {
        return scene.load(QStringLiteral("import Quorvanta.Settings\nSettingsHubView { %1 }").arg(extra));
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing item is
    // reported by name and the test goes on with a null pointer.
    QQuickItem *item(const QString &name) const
    {
        QQuickItem *found = scene.find(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    bool switchOn(const QString &name) const { return item(name + QStringLiteral("Switch"))->property("checked").toBool(); }
    void toggle(const QString &name) { scene.click(item(name + QStringLiteral("Switch"))); }
    // Unlike item, a missing item is no failure here: it just counts as not shown. Visibility
    // includes the parents, so an item in a hidden section is not shown either.
    bool shown(const QString &name) const
    {
        QQuickItem *found = scene.find(name);
        return found && found->isVisible();
    }

    QuickScene scene{QSize(720, 2600)};
    int relaunches = 0;
};

// The object name of a switch is its key with "Switch" added. The hub test goes through the keys
// in this order and looks at the next one each time.
const QStringList boolKeys{QStringLiteral("forwardNotifications"), QStringLiteral("clipboardSync"),
                           QStringLiteral("audioForwarding"), QStringLiteral("photoAutoImport")};

TEST_F(SettingsScreensTest, HubShowsEveryOptionOnAtFirstAndWritesOnlyWhatTheUserChanges)
{
    loadHub();
    QuickScene::settle(100);
    for (const QString &key : boolKeys) {
        EXPECT_TRUE(switchOn(key)) << key.toStdString();
        // Showing an option must not store it, or a default would turn into a choice the user
        // never made.
        EXPECT_FALSE(defaults().hasStoredValue(key)) << key.toStdString() << " written back without a change";
    }
    EXPECT_FALSE(switchOn(QStringLiteral("loginItem")));

    // Each switch writes its own key, off and on again, as a Bool.
    for (qsizetype i = 0; i < boolKeys.size(); ++i) {
        toggle(boolKeys.at(i));
        EXPECT_EQ(defaults().storedValue(boolKeys.at(i)), QJsonValue(false)) << boolKeys.at(i).toStdString();
        // The next key must still have no stored value. After the first toggle, for example,
        // forwardNotifications is false and clipboardSync is untouched, which would catch a switch
        // tied to the wrong key. The last key has no next one.
        if (i + 1 < boolKeys.size()) {
            EXPECT_FALSE(defaults().hasStoredValue(boolKeys.at(i + 1))) << boolKeys.at(i + 1).toStdString();
        }
    }
    // Turning an option on again stores true; the key is not removed to fall back on the default.
    toggle(QStringLiteral("audioForwarding"));
    EXPECT_EQ(defaults().storedValue(QStringLiteral("audioForwarding")), QJsonValue(true));
}

TEST_F(SettingsScreensTest, HubReadsTheClipboardAndLoginItemAgainEachTimeItIsShown)
{
    loadHub();
    toggle(QStringLiteral("clipboardSync"));
    // Changed elsewhere (the settings window) while the section was away.
    defaults().set(QStringLiteral("clipboardSync"), true);
    ASSERT_TRUE(setLoginItem(true));
    // A second view, created after the changes, has to read the store and the login item as they
    // are now. The first view turned the clipboard option off, so a value carried over from it
    // would show here.
    QuickScene again{QSize(720, 2600)};
    again.load(QStringLiteral("import Quorvanta.Settings\nSettingsHubView {}"));
    EXPECT_TRUE(again.find(QStringLiteral("clipboardSyncSwitch"))->property("checked").toBool());
    EXPECT_TRUE(again.find(QStringLiteral("loginItemSwitch"))->property("checked").toBool());
}

TEST_F(SettingsScreensTest, LoginSwitchSpringsBackWhenRegistrationFails)
{
    // A file where the autostart folder should be: the entry cannot be written.
    const QString folder = QFileInfo(LoginItem::autostartFilePath()).absolutePath();
    // The folder has to go first, as a file cannot take its name while it exists.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    loadHub();
    toggle(QStringLiteral("loginItem"));
    // The switch shows whether the login item is really registered, not what the click asked for.
    EXPECT_FALSE(switchOn(QStringLiteral("loginItem")));
    // With the blocking file gone the same click works, and the autostart folder is created again
    // on the way.
    QFile::remove(folder);

    toggle(QStringLiteral("loginItem"));
    EXPECT_TRUE(switchOn(QStringLiteral("loginItem")));
    EXPECT_TRUE(LoginItem::isEnabled());
}

TEST_F(SettingsScreensTest, FolderChoiceStoresThePathAndShowsItsNameACancelChangesNothing)
{
    QTemporaryDir root;
    const QString phone = root.filePath(QStringLiteral("Phone"));
    // The hook reads this variable at each call, so the test can change the answer later. A path
    // means a folder was chosen, nullopt that the user cancelled.
    std::optional<QString> answer = phone;
    QString prompt;
    FileChooser::setFolderChoice([&](const QString &asked) {
        prompt = asked;
        return answer;
    });
    loadHub();
    EXPECT_EQ(item(QStringLiteral("galleryFolderValue"))->property("text").toString(), QStringLiteral("다운로드"));
    scene.click(item(QStringLiteral("chooseFolderButton")));
    // What the hook is handed is the label of the accept button.
    EXPECT_EQ(prompt, QStringLiteral("이 폴더 사용"));
    // The full path is stored while the page shows just its last part. The folder was never
    // created, so neither step depends on it existing.
    EXPECT_EQ(defaults().stringValue(QStringLiteral("galleryFolder")), phone);
    EXPECT_EQ(item(QStringLiteral("galleryFolderValue"))->property("text").toString(), QStringLiteral("Phone"));

    // From here the dialog is cancelled, and both the stored path and the shown name must stay as
    // they were.
    answer.reset();
    scene.click(item(QStringLiteral("chooseFolderButton")));
    EXPECT_EQ(defaults().stringValue(QStringLiteral("galleryFolder")), phone);
    EXPECT_EQ(item(QStringLiteral("galleryFolderValue"))->property("text").toString(), QStringLiteral("Phone"));
}

TEST_F(SettingsScreensTest, ChoosingTheStoredLanguageDoesNothingAnotherRelaunches)
{
    loadHub();
    QQuickItem *menu = item(QStringLiteral("languageMenu"));
    // The first entry is the current one while no language is stored.
    EXPECT_EQ(menu->property("currentIndex").toInt(), 0);
    // Stored elsewhere while the section stayed open.
    defaults().set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    // Entry 3 is Japanese, which was stored behind the menu's back. Nothing happens, so the choice
    // is compared with the store and not with the entry the menu was showing.
    QMetaObject::invokeMethod(menu, "activated", Q_ARG(int, 3));
    EXPECT_EQ(relaunches, 0);
    // Entry 4 differs from the stored language, so it is saved and the application relaunches
    // once. It is stored twice, as "zhHans" for the application's own key and as a list holding
    // "zh-Hans" under AppleLanguages.
    QMetaObject::invokeMethod(menu, "activated", Q_ARG(int, 4));
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(defaults().stringValue(QStringLiteral("appLanguage")), QStringLiteral("zhHans"));
    EXPECT_EQ(defaults().storedValue(QStringLiteral("AppleLanguages")), QJsonValue(QJsonArray{QStringLiteral("zh-Hans")}));
}

TEST_F(SettingsScreensTest, NotificationWarningFollowsTheNewestAnswerOnly)
{
    bool authorized = false;
    // The first answer is slow; the later ones are quick.
    auto delay = 1500ms;
    SettingsActions::setAuthorizationCheck([&]() -> QCoro::Task<bool> {
        // Answer and delay are fixed before the coroutine is suspended, so changing the variables
        // later does not alter a check that is already waiting. The exchange hands out the delay
        // once and leaves 10 ms for the checks after it.
        const bool answer = authorized;
        const auto wait = std::exchange(delay, 10ms);
        co_await QCoro::sleepFor(wait);
        co_return answer;
    });
    loadHub();
    // No warning before the first answer, even though it will say no.
    EXPECT_FALSE(shown(QStringLiteral("notificationWarning")));
    // The first answer takes 1.5 seconds, so the wait has to be longer than that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(QStringLiteral("notificationWarning")); }, 5000));
    EXPECT_TRUE(shown(QStringLiteral("openNotificationSettingsButton")));
    EXPECT_TRUE(shown(QStringLiteral("testNotificationButton")));

    // Allowed in the desktop's settings, then back to the application.
    authorized = true;
    // The method that starts a new check belongs to the parent of the warning, so it is reached
    // through the warning itself.
    QQuickItem *rows = item(QStringLiteral("notificationWarning"))->parentItem();
    QMetaObject::invokeMethod(rows, "checkAuthorization");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(QStringLiteral("notificationWarning")); }, 5000));
    EXPECT_FALSE(shown(QStringLiteral("openNotificationSettingsButton")));

    // A late answer to an older check does not undo the newer one.
    authorized = false;
    // The first of the two checks carries "no" and takes 300 ms, the second carries "yes" and
    // takes 10 ms, so the older answer arrives last.
    delay = 300ms;
    QMetaObject::invokeMethod(rows, "checkAuthorization");
    authorized = true;
    QMetaObject::invokeMethod(rows, "checkAuthorization");
    // 500 ms is longer than the slow check takes, so its "no" has come in by now and must have
    // been ignored.
    QuickScene::settle(500);
    EXPECT_FALSE(shown(QStringLiteral("notificationWarning")));
}

TEST_F(SettingsScreensTest, UpdateButtonOnlyWithAnUpdaterAndEnabledWhileItCanCheck)
{
    const QString notSetUp = QStringLiteral("이 빌드에는 업데이트 확인이 설정되어 있지 않아요. 새 버전은 이 앱을 받은 곳에서 확인하세요.");
    const QString daily = QStringLiteral("하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.");
    loadHub();
    // Without an updater the button is not created at all, rather than being disabled.
    EXPECT_EQ(scene.find(QStringLiteral("checkForUpdatesButton")), nullptr);
    // The version ends with the build number in brackets, so the closing bracket shows that both
    // parts are there.
    EXPECT_TRUE(item(QStringLiteral("currentVersionValue"))->property("text").toString().endsWith(u')'));
    EXPECT_EQ(item(QStringLiteral("updateSection"))->property("footer").toString(), notSetUp);

    // Both screens: without a feed and key they say so, with them they promise the daily check.
    for (const QString &screen : {QStringLiteral("SettingsHubView"), QStringLiteral("SettingsView")}) {
        // The updater gets a store of its own, so the feed and key do not end up in the one the
        // process shares. Store and updater are declared before the scene and so are destroyed
        // after it, which keeps the page from holding an updater that is gone.
        QTemporaryDir folder;
        UserDefaults store(folder.filePath(QStringLiteral("d.json")));
        Updater updater(store, QStringLiteral("1.0"), QStringLiteral("1"));
        QuickScene withUpdater{QSize(720, 2600)};
        withUpdater.load(QStringLiteral("import Quorvanta.Settings\n%1 {}").arg(screen),
                         {{QStringLiteral("updater"), QVariant::fromValue(&updater)}});
        QQuickItem *button = withUpdater.find(QStringLiteral("checkForUpdatesButton"));
        QQuickItem *section = withUpdater.find(QStringLiteral("updateSection"));
        ASSERT_TRUE(button && section) << screen.toStdString();
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(section->property("footer").toString(), notSetUp) << screen.toStdString();
        // Feed and key are stored while the page is already loaded. Button and footer have to
        // follow at once, without loading the page again.
        store.set(QStringLiteral("updateFeedUrl"), QStringLiteral("https://example.test/feed.json"));
        store.set(QStringLiteral("updatePublicKey"), QString::fromLatin1(QByteArray(32, 'k').toBase64()));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(section->property("footer").toString(), daily) << screen.toStdString();
    }
}

TEST_F(SettingsScreensTest, BugReportSheetCollectsFreshEachTimeAndSendsOnlyOnceCollected)
{
    QString sent = QStringLiteral("nothing");
    bool reachable = true;
    // An empty result means the report could not go out; other text is the id of the event sent.
    // The hook keeps the detail text, so the test can see what was handed over.
    BugReport::setSender([&](const QString &detail, const QString &) {
        sent = detail;
        return reachable ? QStringLiteral("event-1") : QString();
    });
    loadHub();
    QObject *sheet = scene.root()->findChild<QObject *>(QStringLiteral("bugReportSheet"));
    ASSERT_TRUE(sheet);
    // The first round types a text and cancels, the second sends. The second must begin with an
    // empty field and uncollected diagnostics, so nothing may be left over from the first.
    for (int presentation = 0; presentation < 2; ++presentation) {
        scene.click(item(QStringLiteral("bugReportButton")));
        QuickScene::settle(50);
        // The open sheet's items are searched from the window's content item, not from the loaded
        // page.
        QQuickItem *overlay = scene.window().contentItem();
        QQuickItem *detail = scene.find(QStringLiteral("detailField"), overlay);
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->property("text").toString(), QString()) << "presentation " << presentation;
        // No bridge or device manager here: the diagnostics stay uncollected.
        EXPECT_EQ(scene.find(QStringLiteral("diagnosticsText"), overlay)->property("text").toString(),
                  QStringLiteral("수집 중…"));
        QQuickItem *send = scene.find(QStringLiteral("sendButton"), overlay);
        EXPECT_FALSE(send->isEnabled());
        detail->setProperty("text", QStringLiteral("멈춰요"));
        QQuickItem *view = detail;
        // Climbs from the text field to the nearest parent that has a report property, as that
        // object is what receives the diagnostics. The loop ends with null when no parent has one.
        while (view && !view->property("report").isValid())
            view = view->parentItem();
        ASSERT_TRUE(view);
        // Stands in for the collecting, which does not finish here. The button turns on as soon as
        // the diagnostics are there.
        view->property("report").value<BugReport *>()->setDiagnostics(QStringLiteral("진단"));
        EXPECT_TRUE(send->isEnabled());
        if (presentation == 0) {
            scene.click(scene.find(QStringLiteral("cancelButton"), overlay));
        } else {
            // A report that cannot go out keeps the sheet open and says so.
            reachable = false;
            scene.click(send);
            QuickScene::settle(50);
            EXPECT_TRUE(sheet->property("visible").toBool());
            QQuickItem *error = scene.find(QStringLiteral("sendError"), overlay);
            ASSERT_TRUE(error);
            EXPECT_TRUE(error->isVisible());
            reachable = true;
            // The same report goes out on the second try, with the text still in the field.
            scene.click(send);
            EXPECT_EQ(sent, QStringLiteral("멈춰요"));
        }
        // Gives the sheet time to close before its visibility is read.
        QuickScene::settle(400);
        EXPECT_FALSE(sheet->property("visible").toBool());
        // Queued, not yet taken by the endpoint: the page says it is on its way.
        QQuickItem *status = item(QStringLiteral("bugReportStatus"));
        // After a cancel there is nothing on its way, so the status appears only in the round that
        // sent.
        EXPECT_EQ(status->isVisible(), presentation == 1) << "presentation " << presentation;
        if (presentation == 1) {
            EXPECT_EQ(status->property("text").toString(), QStringLiteral("버그 리포트를 보내는 중…"));
        }
    }
}

// Goes through the three tabs of the settings window and checks that the width stays the same
// while the page changes. On the middle tab it also turns the clipboard option off, which the part
// after the loop builds on.
TEST_F(SettingsScreensTest, WindowIs460WideOnEveryTabAndItsIntegrationTabStartsOn)
{
    QuickScene window{QSize(460, 900)};
    QQuickItem *view = window.load(QStringLiteral("import Quorvanta.Settings\nSettingsView {}"));
    ASSERT_TRUE(view);
    for (int tab = 0; tab < 3; ++tab) {
        window.click(window.find(QStringLiteral("tab%1").arg(tab)));
        QuickScene::settle(50);
        EXPECT_EQ(view->implicitWidth(), 460);
        EXPECT_EQ(window.find(QStringLiteral("settingsPage"))->width(), 460) << "tab " << tab;
        EXPECT_GT(window.find(QStringLiteral("settingsPage"))->height(), 0) << "tab " << tab;
        if (tab == 1) {
            for (const QString &key : {QStringLiteral("forwardNotifications"), QStringLiteral("clipboardSync"),
                                       QStringLiteral("photoAutoImport")})
                EXPECT_TRUE(window.find(key + QStringLiteral("Switch"))->property("checked").toBool()) << key.toStdString();
            EXPECT_EQ(window.find(QStringLiteral("audioForwarding")), nullptr);
            window.click(window.find(QStringLiteral("clipboardSyncSwitch")));
            EXPECT_EQ(defaults().storedValue(QStringLiteral("clipboardSync")), QJsonValue(false));
        }
    }
    // The tab comes on screen again and reads the clipboard option as it now is.
    defaults().set(QStringLiteral("clipboardSync"), true);
    window.click(window.find(QStringLiteral("tab1")));
    QuickScene::settle(50);
    EXPECT_TRUE(window.find(QStringLiteral("clipboardSyncSwitch"))->property("checked").toBool());

    // The inline language list: the stored language does nothing, another relaunches.
    window.click(window.find(QStringLiteral("tab2")));
    QuickScene::settle(50);
    // No language is stored, so the first entry is the current one and choosing it does not
    // relaunch.
    window.click(window.find(QStringLiteral("language0")));
    EXPECT_EQ(relaunches, 0);
    // The third entry is English: it is stored as "en" and asks for exactly one relaunch.
    window.click(window.find(QStringLiteral("language2")));
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(defaults().stringValue(QStringLiteral("appLanguage")), QStringLiteral("en"));
}

} // namespace
