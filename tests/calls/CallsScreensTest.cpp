/*
 * Runs the calls and contacts screens against a real bridge connected to a simulated phone. A test
 * sets what the phone will answer, connects, loads a scene, presses items found by name, and then
 * checks both the screen and the requests the phone received. Answers arrive through the event
 * loop, so a test waits for a request or a property before it checks the result. Where nothing
 * should be sent there is nothing to wait for, and a short fixed wait gives a stray request time
 * to arrive.
 */
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
#include "../ui/QuickScene.h"

#include "adb/DeviceManager.h"
#include "bridge/BridgeExports.h"
#include "calls/CallsController.h"
#include "calls/ContactsController.h"
#include "settings/FileChooser.h"
#include "ui/NavigationModel.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The modules are linked in statically, and without these imports the QML text loaded below could
// not find them. They must stay outside the namespace, because the macro declares a function that
// the plugin defines at global scope.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_CallsPlugin)

namespace {

using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

QJsonObject contact(const QString &id, const QString &name, const QString &number)
{
    return {{"id", id}, {"name", name}, {"number", number}};
}

// The two calls cover an ordinary row and a suspicious one. Contact c1 has the full set of fields,
// with two phones, an e-mail, an organisation and a note, while c2 and c3 have just a name and a
// number.
QJsonObject phoneState()
{
    return QJsonObject{
        {"calls", QJsonArray{QJsonObject{{"number", "01012345678"}, {"name", "엄마"}, {"type", 1}, {"date", 1.7e12}, {"duration", 30}},
                             QJsonObject{{"number", "0701112222"}, {"name", "스팸 의심"}, {"type", 3}, {"date", 1.7e12}, {"duration", 0}}}},
        {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "엄마"}, {"number", "01011112222"},
                                            {"phones", QJsonArray{QJsonObject{{"value", "01011112222"}, {"label", "mobile"}},
                                                                  QJsonObject{{"value", "0222223333"}, {"label", "work"}}}},
                                            {"emails", QJsonArray{QJsonObject{{"value", "mom@example.com"}, {"label", "home"}}}},
                                            {"org", "가족"}, {"note", "생일 5월"}},
                                contact("c2", "아빠", "01033334444"), contact("c3", "Kim Minji", "010-5555-6666")}},
    };
}

// Holds the bridge, the simulated phone and the scene for one test. The constructor does not
// connect: a test can still change the phone's state first, and the first refresh then reads that
// state.
class CallsScreensTest : public ::testing::Test, public BridgeTestBench
{
protected:
    CallsScreensTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(code);
        companion.setState(phoneState());
        companion.start();
        // Has to come before a scene is loaded, because QML code gets its bridge from here.
        BridgeManager::setQmlInstance(&bridge());
        pollDevices(devices);
    }
    ~CallsScreensTest() override
    {
        // The choice is static and would carry over into the next test. The lambdas the tests set
        // also capture locals of the test body, which are already gone at this point.
        FileChooser::setSaveChoice({});
        // The scene goes first, while the bridge and the device manager that its items use still
        // exist. Deleting null is fine when a test ended before loading one.
        delete scene;
        BridgeManager::setQmlInstance(nullptr);
    }

    // Connects, then shows `type` with the device manager.
    void show(const QString &type)
    {
        bridge().ensure(serial);
        ASSERT_TRUE(waitForState(State::Connected)) << bridge().failureMessage().toStdString();
        scene = new QuickScene(QSize(1000, 700));
        // The type name is pasted into a small QML document, so the same helper loads a whole view
        // or the call overlay alone. The fixed size gives the lists room to create their rows.
        QQuickItem *root = scene->load("import QtQuick\nimport Quorvanta.Calls\n" + type
                                           + " { width: 1000; height: 700 }",
                                       {{"deviceManager", QVariant::fromValue(&devices)}});
        ASSERT_NE(root, nullptr);
    }

    // Starts at the window's content item, above the loaded root, so an item placed beside the
    // root is found too.
    QQuickItem *find(const QString &name) const { return scene->find(name, scene->window().contentItem()); }
    // Looks the name up again on each try, because the item may be created late or replaced while
    // waiting. The result is null when the last lookup found nothing.
    QQuickItem *waitFor(const QString &name)
    {
        QQuickItem *item = nullptr;
        waitUntil([&] { return (item = find(name)) && item->isVisible(); }, 10000);
        return item;
    }
    // Emits the signal directly, with no mouse event. A disabled or covered button would react as
    // well, so the tests check isEnabled() and isVisible() on their own. The handler has already
    // run when this returns, which lets a test look at the state before the phone's answer
    // arrives.
    void press(QQuickItem *item) { QMetaObject::invokeMethod(item, "clicked"); }
    // Counts what has arrived since the log was last cleared. More requests than asked for also
    // pass, so a test that needs an exact number compares the size itself.
    bool waitForFrames(const QString &type, qsizetype count)
    {
        return waitUntil([&] { return companion.receivedPayloads(type).size() >= count; }, 10000);
    }
    QStringList contactIds()
    {
        QStringList ids;
        for (const PhoneContact &c : bridge().phoneContacts())
            ids.append(c.id);
        return ids;
    }
    // The controller is a child object of the loaded view, so this needs a scene with ContactsView
    // in it.
    ContactsController *contacts() const
    {
        return scene->root()->findChild<ContactsController *>();
    }

    DeviceManager devices;
    CompanionSimulator companion{simulator, phone};
    // For the main window's scene; it outlives the scene.
    NavigationModel navigation{QStringList{}};
    // Owned by the fixture and null until a test loads a scene.
    QuickScene *scene = nullptr;
};

TEST_F(CallsScreensTest, RecentCallsListAndTheSpamRowDialsOnlyAfterConfirmation)
{
    show("CallsView");
    QQuickItem *list = waitFor("recentCallsList");
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 2; }));
    EXPECT_EQ(companion.receivedPayloads("permissions.status").size() >= 1, true);

    // Rows in phone order; the second is the suspicious one. The list reloads on every refresh,
    // so the rows are looked up again before each press.
    const auto callButtons = [&] {
        // The search does not promise rows from top to bottom, so they are sorted by their place
        // on screen: index 0 is the ordinary call and index 1 the suspicious one.
        QList<QQuickItem *> buttons = QuickScene::findAll("callBackButton", list);
        std::sort(buttons.begin(), buttons.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        return buttons;
    };
    // Waits for the second request for the log and then for its answer to rebuild the rows. A
    // button taken earlier could belong to a row that is about to go away.
    ASSERT_TRUE(waitForFrames("call.recent", 2));
    QTest::qWait(200);
    ASSERT_EQ(callButtons().size(), 2);
    press(callButtons()[1]);
    ASSERT_TRUE(waitFor("spamDialAnyway"));
    QTest::qWait(300);
    EXPECT_TRUE(companion.receivedPayloads("call.dial").isEmpty());
    press(find("spamDialAnyway"));
    ASSERT_TRUE(waitForFrames("call.dial", 1));
    EXPECT_EQ(companion.receivedPayloads("call.dial")[0], (QJsonObject{{"number", "0701112222"}}));

    // An ordinary row dials at once, with the raw number.
    press(callButtons()[0]);
    ASSERT_TRUE(waitForFrames("call.dial", 2));
    EXPECT_EQ(companion.receivedPayloads("call.dial")[1], (QJsonObject{{"number", "01012345678"}}));
}

TEST_F(CallsScreensTest, RecentCallsBodyFollowsEntriesAndThePermission)
{
    struct Case
    {
        QJsonArray calls;
        bool callLog;
        QString shown;
    };
    // With no calls, the permission decides between the two empty bodies.
    const QList<Case> cases{
        {{}, true, "noRecentCalls"},
        {{}, false, "callLogPermission"},
        // Entries win even when the permission reads as missing.
        {phoneState()["calls"].toArray(), false, "recentCallsList"},
    };
    bridge().ensure(serial);
    ASSERT_TRUE(waitForState(State::Connected));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        QJsonObject state = phoneState();
        state["calls"] = c.calls;
        state["permissions"] = QJsonObject{{"callLog", c.callLog}};
        // Set before the new scene loads, so the load reads this case's calls and permission. The
        // connection stays the same for all three cases.
        companion.setState(state);
        delete scene;
        scene = new QuickScene(QSize(1000, 700));
        ASSERT_TRUE(scene->load("import QtQuick\nimport Quorvanta.Calls\nCallsView { width: 1000; height: 700 }",
                                {{"deviceManager", QVariant::fromValue(&devices)}}));
        ASSERT_TRUE(waitFor(c.shown)) << "not shown";
        // The three bodies exist side by side in the scene and differ in visibility, so the two
        // others must be found and be hidden.
        for (const char *other : {"noRecentCalls", "callLogPermission", "recentCallsList"}) {
            if (c.shown != QLatin1String(other)) {
                EXPECT_FALSE(find(other)->isVisible()) << other;
            }
        }
    }
}

TEST_F(CallsScreensTest, DialpadTypesDeletesAndSendsTonesOnlyDuringACall)
{
    show("CallsView");
    ASSERT_TRUE(waitFor("key-0"));
    QQuickItem *number = find("dialNumber");
    QQuickItem *dial = find("dialButton");
    QQuickItem *erase = find("deleteDigitButton");
    // With nothing typed there is no number to show or dial. The erase button is checked by its
    // opacity, not by its visible flag.
    EXPECT_FALSE(number->isVisible());
    EXPECT_FALSE(dial->isEnabled());
    EXPECT_EQ(erase->opacity(), 0);

    // Six keys give "010*#5", and one erase takes the 5 off again.
    for (const QString key : {"0", "1", "0", "*", "#", "5"})
        press(find("key-" + key));
    press(erase);
    EXPECT_EQ(find("dialpad")->property("number").toString(), "010*#");
    EXPECT_TRUE(dial->isEnabled());
    QTest::qWait(300);
    EXPECT_TRUE(companion.receivedPayloads("call.dtmf").isEmpty());

    // Keys typed during a call reach the phone one tone each, in any call state.
    companion.push("call.state", {{"state", "holding"}, {"number", "01012345678"}, {"incoming", true}});
    // The bridge must know of the call before the next keys are pressed; otherwise they would
    // count as plain typing and send no tone.
    ASSERT_TRUE(waitUntil([&] { return bridge().activeCall().has_value(); }));
    // These keys send tones and are also added to the number, which grows from "010*#" to
    // "010*#9#". That is the number dialled at the end.
    press(find("key-9"));
    press(find("key-#"));
    ASSERT_TRUE(waitForFrames("call.dtmf", 2));
    EXPECT_EQ(companion.receivedPayloads("call.dtmf"), (QList<QJsonObject>{{{"digit", "9"}}, {{"digit", "#"}}}));
    companion.push("call.state", {{"state", "disconnected"}, {"number", "01012345678"}});
    // The call has to be over in the bridge before the dial button is pressed, so that what
    // follows is an ordinary dial.
    ASSERT_TRUE(waitUntil([&] { return !bridge().activeCall().has_value(); }));

    // The call goes out only after the confirmation, with the raw number, which stays typed.
    press(dial);
    ASSERT_TRUE(waitFor("confirmDialButton"));
    press(find("confirmDialButton"));
    ASSERT_TRUE(waitForFrames("call.dial", 1));
    EXPECT_EQ(companion.receivedPayloads("call.dial")[0], (QJsonObject{{"number", "010*#9#"}}));
}

TEST_F(CallsScreensTest, OverlayFollowsTheCallAndKeepsMuteTrueToThePhone)
{
    show("ActiveCallOverlay");
    QQuickItem *overlay = scene->root();
    // Sets the overlay's call directly, without a call on the phone, so the states can be stepped
    // through at once. The empty name makes the caller line fall back to the formatted number.
    const auto setCall = [&](const QString &state, bool incoming) {
        overlay->setProperty("call", QVariantMap{{"state", state}, {"number", "01012345678"}, {"name", ""}, {"incoming", incoming}});
    };
    const auto visible = [&](const QString &name) { return find(name)->isVisible(); };

    struct Case
    {
        QString state;
        bool incoming;
        QString text;
        bool answerPair, controls;
    };
    // Answer and reject appear together and take the place of hang up, and the audio controls wait
    // for an active call. An outgoing ringing call can therefore just be hung up.
    const QList<Case> cases{
        {"ringing", true, "수신 전화…", true, false},
        {"ringing", false, "벨 울리는 중…", false, false},
        {"dialing", false, "발신 중…", false, false},
        {"active", true, "통화 중", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        setCall(c.state, c.incoming);
        EXPECT_EQ(find("callStateText")->property("text").toString(), c.text);
        EXPECT_EQ(visible("answerButton"), c.answerPair);
        EXPECT_EQ(visible("rejectButton"), c.answerPair);
        EXPECT_EQ(visible("hangUpButton"), !c.answerPair);
        EXPECT_EQ(visible("audioControls"), c.controls);
    }
    EXPECT_EQ(find("callerName")->property("text").toString(), "010-1234-5678");

    // The phone takes the mute: it stays across a change of state.
    press(find("muteButton"));
    ASSERT_TRUE(waitForFrames("call.mute", 1));
    EXPECT_EQ(companion.receivedPayloads("call.mute")[0], (QJsonObject{{"muted", true}}));
    // Leaves time for the phone's answer to arrive, so the check below sees the value that remains
    // after it.
    QTest::qWait(200);
    setCall("holding", true);
    setCall("active", true);
    EXPECT_TRUE(overlay->property("muted").toBool());

    // The phone refuses: the toggle goes back.
    QJsonObject refusing = phoneState();
    // Replaces the phone's normal answer to a mute request with a refusal.
    refusing["replies"] = QJsonObject{{"call.mute", QJsonObject{{"ok", false}}}};
    companion.setState(refusing);
    press(find("muteButton"));
    // The toggle moves at the press, from true to false, and the refusal puts it back later. This
    // check must come before any wait, because the answer could be in by then.
    EXPECT_FALSE(overlay->property("muted").toBool());
    ASSERT_TRUE(waitUntil([&] { return overlay->property("muted").toBool(); }));

    // The phone's own report wins over what was chosen.
    companion.push("call.audioState", {{"route", "earpiece"}, {"muted", false}});
    ASSERT_TRUE(waitUntil([&] { return !overlay->property("muted").toBool(); }));
    companion.push("call.audioState", {{"route", "speaker"}, {"muted", true}});
    ASSERT_TRUE(waitUntil([&] { return overlay->property("muted").toBool(); }));

    // The phone's last report already names the speaker and the button still asks for it, so a
    // press is a request for that route and not a switch between two.
    press(find("speakerButton"));
    press(find("hangUpButton"));
    ASSERT_TRUE(waitForFrames("call.hangup", 1));
    EXPECT_EQ(companion.receivedPayloads("call.hangup")[0], QJsonObject{});
    ASSERT_TRUE(waitForFrames("call.audioRoute", 1));
    EXPECT_EQ(companion.receivedPayloads("call.audioRoute")[0], (QJsonObject{{"route", "speaker"}}));

    // Answer and reject belong to the incoming ringing state, so the overlay is put back there
    // first. The call is set by the test, so neither press changes it and both can be tried in
    // turn.
    setCall("ringing", true);
    press(find("answerButton"));
    press(find("rejectButton"));
    ASSERT_TRUE(waitForFrames("call.answer", 1));
    ASSERT_TRUE(waitForFrames("call.reject", 1));
}

TEST_F(CallsScreensTest, ContactsListSearchesAndOpensOnlyAFullRecord)
{
    show("ContactsView");
    QQuickItem *list = waitFor("contactList");
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 3; }));
    QQuickItem *search = find("contactSearch");
    QQuickItem *count = find("contactCount");
    EXPECT_EQ(count->property("text").toString(), "3명");
    // Trimmed and compared without regard to case, this finds "Kim Minji" alone. The count label
    // follows the filtered rows, not the full list.
    search->setProperty("text", " KIM ");
    EXPECT_EQ(list->property("count").toInt(), 1);
    EXPECT_TRUE(find("clearSearchButton")->isVisible());
    search->setProperty("text", "없음");
    EXPECT_EQ(count->property("text").toString(), "0명");
    press(find("clearSearchButton"));
    EXPECT_EQ(count->property("text").toString(), "3명");

    // The phone does not answer for the record: an error, and no editor that a save could shrink.
    QJsonObject silent = phoneState();
    // The phone gets the request but does not answer it, so open() has to end by itself.
    silent["faults"] = QJsonObject{{"silent", QJsonArray{"contacts.detail"}}};
    companion.setState(silent);
    contacts()->open("c1");
    // Set by open() itself, before any answer can arrive, so it can be checked without waiting.
    EXPECT_TRUE(contacts()->opening());
    ASSERT_TRUE(waitUntil([&] { return !contacts()->opening(); }));
    EXPECT_EQ(contacts()->editor(), nullptr);
    EXPECT_TRUE(waitFor("openFailureBanner"));
    EXPECT_TRUE(companion.receivedPayloads("contacts.update").isEmpty());

    // Answered: the whole record opens.
    companion.setState(phoneState());
    // The same call works again after a failure, and its success takes the banner away.
    contacts()->open("c1");
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() != nullptr; }));
    EXPECT_FALSE(find("openFailureBanner")->isVisible());
    const ContactDetail opened = contacts()->editor()->detail();
    EXPECT_EQ(opened.phones.size(), 2);
    EXPECT_EQ(opened.emails.size(), 1);
    EXPECT_EQ(opened.org, "가족");
    EXPECT_EQ(opened.note, "생일 5월");
    ASSERT_TRUE(waitFor("saveContactButton"));
    EXPECT_TRUE(find("deleteContactButton")->isVisible());
}

TEST_F(CallsScreensTest, EditorSavesAndDeletesAndStaysOpenWithTheEditsWhenThePhoneRefuses)
{
    show("ContactsView");
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneContacts().size() == 3; }));

    // Refused update: the sheet stays with the user's edits and the reason; nothing reloads.
    QJsonObject refusing = phoneState();
    refusing["replies"] = QJsonObject{{"contacts.update", QJsonObject{{"ok", false}}},
                                      {"contacts.delete", QJsonObject{{"ok", false}}}};
    companion.setState(refusing);
    contacts()->open("c2");
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() != nullptr; }));
    // Turns null if the editor is destroyed, so the comparisons below show that the same editor
    // object outlived both refusals.
    QPointer<ContactEditorModel> editor = contacts()->editor();
    QQuickItem *nameField = waitFor("nameField");
    ASSERT_TRUE(nameField);
    nameField->setProperty("text", "아버지");
    // A text field sends this signal when a user types, not when its text is set from code, so the
    // test raises it to carry the new name into the model.
    QMetaObject::invokeMethod(nameField, "textEdited");
    // Cleared here so that a request for the contact list found later can come from nothing but
    // the refused save.
    companion.clearLogs();
    press(find("saveContactButton"));
    // The answer is not in yet. While the save runs, its button shows the progress text and cancel
    // is disabled, so the sheet cannot be closed under it.
    EXPECT_TRUE(editor->saving());
    EXPECT_EQ(find("saveContactButton")->property("text").toString(), "저장 중…");
    EXPECT_FALSE(find("cancelEditButton")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !editor->saving(); }));
    EXPECT_EQ(contacts()->editor(), editor.data());
    EXPECT_EQ(editor->name(), "아버지");
    EXPECT_TRUE(waitFor("editorFailure"));
    EXPECT_TRUE(find("saveContactButton")->isEnabled());
    EXPECT_TRUE(companion.receivedPayloads("contacts.all").isEmpty());

    // Refused delete: the same.
    contacts()->remove();
    ASSERT_TRUE(waitForFrames("contacts.delete", 1));
    ASSERT_TRUE(waitUntil([&] { return !editor->deleting(); }));
    EXPECT_EQ(contacts()->editor(), editor.data());
    EXPECT_EQ(contactIds(), (QStringList{"c1", "c2", "c3"}));

    // Accepted: the update carries the id, the list reloads, the sheet closes.
    companion.setState(phoneState());
    // The refused update is still in the log, and without clearing it the count of one below would
    // fail.
    companion.clearLogs();
    // Nothing is typed again: the edits are still in the open editor and go out as they are.
    press(find("saveContactButton"));
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() == nullptr; }));
    ASSERT_EQ(companion.receivedPayloads("contacts.update").size(), 1);
    const QJsonObject update = companion.receivedPayloads("contacts.update")[0];
    EXPECT_EQ(update["id"].toString(), "c2");
    EXPECT_EQ(update["name"].toString(), "아버지");
    // The filter keeps the contact requests in the order they arrived, which shows that the list
    // is read again after the update and not before it.
    EXPECT_EQ(companion.receivedTypes().filter("contacts.").join(','), "contacts.update,contacts.all");

    // A new contact goes out as an add, without an id; blank rows are dropped.
    contacts()->createNew();
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() != nullptr; }));
    EXPECT_FALSE(find("deleteContactButton")->isVisible());
    // Neither a name nor a number is filled in yet, so there is nothing to save.
    EXPECT_FALSE(find("saveContactButton")->isEnabled());
    // One phone number is enough to allow the save. The e-mail row added next stays blank, which
    // is why the sent list of e-mails is empty.
    contacts()->editor()->phones()->setValue(0, "01077778888");
    contacts()->editor()->emails()->add();
    press(find("saveContactButton"));
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() == nullptr; }));
    // With no add in the log this gives an empty object, and the comparison of the phones then
    // fails instead of reading past the end.
    const QJsonObject added = companion.receivedPayloads("contacts.add").value(0);
    EXPECT_FALSE(added.contains("id"));
    EXPECT_EQ(added["phones"].toArray(), (QJsonArray{QJsonObject{{"value", "01077778888"}, {"label", "mobile"}}}));
    EXPECT_EQ(added["emails"].toArray(), QJsonArray{});

    // Accepted delete removes the row and closes the sheet.
    contacts()->open("c1");
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() != nullptr; }));
    // The sheet has to be on screen before its delete button is pressed. That button opens a
    // question, and the delete goes out after the second button.
    waitFor("deleteContactButton");
    press(find("deleteContactButton"));
    ASSERT_TRUE(waitFor("confirmDeleteButton"));
    QMetaObject::invokeMethod(find("confirmDeleteButton"), "clicked");
    ASSERT_TRUE(waitUntil([&] { return contacts()->editor() == nullptr; }));
    EXPECT_FALSE(contactIds().contains("c1"));
}

TEST_F(CallsScreensTest, ExportsFetchAnEmptyListFirstAndAFailedWriteSaysSo)
{
    QJsonObject empty = phoneState();
    empty["contacts"] = QJsonArray{};
    companion.setState(empty);
    show("ContactsView");
    ASSERT_TRUE(waitFor("noContacts"));

    // The phone has contacts by the time of the export: they are fetched, the search is ignored.
    companion.setState(phoneState());
    // The bridge still holds the empty list from the connection, so the contacts can get into the
    // file only if the export asks the phone again.
    QTemporaryDir folder;
    const QString path = folder.filePath("Quorvanta-contacts.vcf");
    QString suggested;
    // Stands in for the save dialog: it receives the suggested file name and returns the chosen
    // path, or no value when the user cancels.
    FileChooser::setSaveChoice([&](const QString &name) {
        suggested = name;
        return std::optional<QString>(path);
    });
    companion.clearLogs();
    contacts()->exportContacts();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(suggested, "Quorvanta-contacts.vcf");
    EXPECT_EQ(companion.receivedPayloads("contacts.all").size(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares with the exporter's own text for the contacts now held by the bridge. This shows
    // that the whole list was written, not that the format is right.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), exportContactsVCard(bridge().phoneContacts()));
    EXPECT_TRUE(bridge().phoneContacts().size() == 3);

    // Cancelled: nothing written, nothing said.
    FileChooser::setSaveChoice([](const QString &) { return std::optional<QString>(); });
    contacts()->exportContacts();
    QTest::qWait(200);
    EXPECT_FALSE(bridge().phoneActionToast().has_value());

    // The folder "gone" does not exist, so the write fails. The check above has shown that no
    // message was up, so the one awaited here comes from this export.
    FileChooser::setSaveChoice([&](const QString &) { return std::optional<QString>(folder.filePath("gone/x.vcf")); });
    contacts()->exportContacts();
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast().has_value(); }));
    EXPECT_TRUE(bridge().phoneActionToast()->startsWith("파일을 저장하지 못했어요"));
}

TEST_F(CallsScreensTest, CallLogExportFetchesAnEmptyLogFirstAndWritesTheHeaderForNoCalls)
{
    QJsonObject noCalls = phoneState();
    noCalls["calls"] = QJsonArray{};
    companion.setState(noCalls);
    show("CallsView");
    ASSERT_TRUE(waitFor("noRecentCalls"));
    auto *calls = scene->root()->findChild<CallsController *>();
    ASSERT_TRUE(calls);

    QTemporaryDir folder;
    const QString path = folder.filePath("Quorvanta-calls.csv");
    QString suggested;
    FileChooser::setSaveChoice([&](const QString &name) {
        suggested = name;
        return std::optional<QString>(path);
    });
    companion.clearLogs();
    calls->exportCalls();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(suggested, "Quorvanta-calls.csv");
    // At least one, because the view may load the log again by itself in the meantime.
    EXPECT_GE(companion.receivedPayloads("call.recent").size(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The phone has no calls after the new request either, so the file holds what the exporter
    // gives for an empty list. That is a normal result and brings up no message.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), exportCallLogCSV({}));
    EXPECT_FALSE(bridge().phoneActionToast().has_value());
}

TEST_F(CallsScreensTest, ThePhonesCallShowsOverTheMainWindowAndEachNewCallStartsUnmuted)
{
    bridge().ensure(serial);
    ASSERT_TRUE(waitForState(State::Connected));
    scene = new QuickScene(QSize(1100, 720));
    // The window gets the overlay as an address and creates it when there is a call, so this
    // covers the path from the phone's report to the panel, which the overlay test leaves out.
    ASSERT_TRUE(scene->load("import QtQuick\nimport Quorvanta.Ui\nimport Quorvanta.Bridge\nimport Quorvanta.Calls\n"
                            "MainWindow { bridge: Bridge; callOverlay: \"qrc:/Quorvanta/Calls/ActiveCallOverlay.qml\" }",
                            {{"navigation", QVariant::fromValue(&navigation)}}));
    // The panel is reached from its state text, two parents up, and is null while there is none.
    // Moving that text to another depth in the panel would break this lookup.
    const auto overlay = [&] { return find("callStateText") ? find("callStateText")->parentItem()->parentItem() : nullptr; };
    EXPECT_EQ(overlay(), nullptr);

    companion.push("call.state", {{"state", "ringing"}, {"number", "01012345678"}, {"name", "엄마"}, {"incoming", true}});
    ASSERT_TRUE(waitFor("answerButton"));
    EXPECT_EQ(find("callerName")->property("text").toString(), "엄마");
    EXPECT_EQ(find("callStateText")->property("text").toString(), "수신 전화…");
    press(find("answerButton"));
    ASSERT_TRUE(waitForFrames("call.answer", 1));
    EXPECT_EQ(companion.receivedPayloads("call.answer")[0], QJsonObject{});
    // The panel waits for the phone to say the call is up.
    EXPECT_TRUE(find("answerButton")->isVisible());

    companion.push("call.state", {{"state", "active"}, {"number", "01012345678"}, {"name", "엄마"}, {"incoming", true}});
    ASSERT_TRUE(waitFor("muteButton"));
    // Becomes null when the panel is destroyed, which is how the end of the call is seen below.
    QPointer<QQuickItem> panel = overlay();
    press(find("muteButton"));
    ASSERT_TRUE(waitForFrames("call.mute", 1));
    EXPECT_TRUE(panel->property("muted").toBool());

    companion.push("call.state", {{"state", "disconnected"}, {"number", "01012345678"}});
    // The old panel must be gone before the next call comes in. The mute choice is kept in the
    // panel, so the next call gets a new panel and starts unmuted.
    ASSERT_TRUE(waitUntil([&] { return panel.isNull(); }));

    // No name is sent this time, so the caller line shows the number, split after the two-digit
    // area code 02.
    companion.push("call.state", {{"state", "active"}, {"number", "0212345678"}, {"incoming", false}});
    ASSERT_TRUE(waitFor("muteButton"));
    EXPECT_FALSE(overlay()->property("muted").toBool());
    EXPECT_EQ(find("callerName")->property("text").toString(), "02-1234-5678");
}

} // namespace
