/*
 * Runs the bridge's command methods against a simulated adb and a simulated companion app, and
 * checks three ends of each exchange: the request that reached the phone, the result the caller
 * gets, and the lists, toast and state the bridge keeps. The fixture plugs in one phone and starts
 * its companion; connectNow() then connects and empties the logs, so what is read afterwards was
 * caused by the test. A test shapes the phone's answers with setPhone() or script(), runs the
 * command to its end with QCoro::waitFor, and compares the recorded frames or adb lines exactly.
 */
#include "BridgeTestBench.h"

#include "clipboard/Pasteboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using State = BridgeManager::State;

// The phone has two names: adb commands address it by the serial, while the simulators keep its
// files and state under the phone name. The transport set up in the fixture ties the two together.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

// The phone's contents when a test adds nothing. Tests count on the two contacts c1 and c2 and the
// two notifications, of which the second has no app name.
QJsonObject phoneState()
{
    return QJsonObject{
        {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "엄마"}, {"number", "01011112222"}},
                                QJsonObject{{"id", "c2"}, {"name", "아빠"}, {"number", "01033334444"}}}},
        {"notifications",
         QJsonArray{QJsonObject{{"key", "n1"}, {"package", "com.kakao.talk"}, {"app", "카카오톡"}, {"title", "엄마"}, {"text", "밥"}},
                    QJsonObject{{"key", "n2"}, {"package", "com.example.mail"}, {"title", "메일"}}}},
    };
}

// Each call makes a new random id, which identifies the field on this side; the expected payloads
// hold just the value and the label.
ContactField field(const QString &value, const QString &label)
{
    return ContactField{QUuid::createUuid(), value, label};
}

// A message as the phone reports it. The date is in the same unit as SmsMessage::date, so a test
// can place it relative to a local message's date.
QJsonObject message(const QString &id, const QString &body, double date, bool outgoing)
{
    return {{"id", id}, {"body", body}, {"date", date}, {"outgoing", outgoing}};
}

// Keeps the order of the list, so a comparison checks sorting too. It serves where local messages
// are mixed in, since a test does not know their ids.
QStringList bodies(const QList<SmsMessage> &messages)
{
    QStringList result;
    for (const SmsMessage &m : messages)
        result.append(m.body);
    return result;
}

// Works for any record with an id that converts to QString, such as contacts and messages. Order
// and duplicates are kept.
template<typename Record>
QStringList ids(const QList<Record> &records)
{
    QStringList result;
    for (const Record &record : records)
        result.append(record.id);
    return result;
}

// The fixture leaves the bridge unconnected, so a test can check what a command does without a
// phone before it calls connectNow().
class BridgeCommandsTest : public ::testing::Test, public BridgeTestBench
{
protected:
    BridgeCommandsTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(code);
        companion.setState(phoneState());
        companion.start();
    }

    // Returns with an idle connection and empty logs. Tests compare whole logs after it, so a
    // request left over from connecting would show up as an extra entry.
    void connectNow()
    {
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().ensure(serial); })) << bridge().failureMessage().toStdString();
        // The permission watch asks once more and ends: every permission is granted.
        ASSERT_TRUE(waitUntil([&] { return !bridge().permissionWatchRunning(); }));
        // Clearing has to come after the permission watch has ended; a request it sent later would
        // land in the log the test reads.
        companion.clearLogs();
        simulator.clearInvocations();
    }

    // The phone state with these additions.
    void setPhone(const QJsonObject &additions)
    {
        // Starts from the default contents each time, so additions of an earlier call are gone:
        // setPhone({}) drops scripted replies and faults. A key given here replaces the whole
        // default value under it, without merging.
        QJsonObject state = phoneState();
        for (auto it = additions.begin(); it != additions.end(); ++it)
            state.insert(it.key(), it.value());
        companion.setState(state);
    }

    // The phone answers every request of this type with exactly this payload.
    void script(const QString &type, const QJsonObject &reply) { setPhone({{"replies", QJsonObject{{type, reply}}}}); }

    // Arguments are joined with spaces, so one argument with a space looks like two. A test that
    // cares about the boundaries compares argv itself.
    QStringList adbLines() const
    {
        QStringList lines;
        for (const auto &invocation : simulator.invocations())
            lines.append(invocation.argv.join(QLatin1Char(' ')));
        return lines;
    }

    // Paths below "root/" mirror the phone's own file system, so "root/sdcard/Download" is the
    // phone's download folder.
    QString phoneFile(const QString &name) const
    {
        return simulator.stateDir() + QStringLiteral("/phones/galaxy/") + name;
    }

    CompanionSimulator companion{simulator, phone};
};

// What each operation puts on the wire, read back at the phone.
TEST_F(BridgeCommandsTest, EachOperationSendsItsTypeAndPayloadToThePhone)
{
    connectNow();
    BridgeManager &b = bridge();
    // The empty id makes saving this contact an add. Its second phone number is only whitespace
    // and must be missing from the payload, while the first goes through with its label.
    ContactDetail fresh{{}, QStringLiteral("새 친구"), {field("010-1", "mobile"), field(" \t", "home")},
                        {field("a@b.kr", "work")}, QStringLiteral("회사"), QStringLiteral("메모")};
    // The same contact with an id, which turns the save into an update; the expected payload
    // differs by that id alone.
    ContactDetail known = fresh;
    known.id = QStringLiteral("c1");
    const QJsonObject detailPayload{{"name", "새 친구"}, {"org", "회사"}, {"note", "메모"},
                                    {"phones", QJsonArray{QJsonObject{{"value", "010-1"}, {"label", "mobile"}}}},
                                    {"emails", QJsonArray{QJsonObject{{"value", "a@b.kr"}, {"label", "work"}}}}};
    QJsonObject updatePayload = detailPayload;
    updatePayload.insert("id", "c1");
    // Leading spaces, the line break and the trailing tab must all arrive: clipboard text is sent
    // exactly as it is.
    const QString untrimmed = QStringLiteral("  줄\n바꿈\t ");

    // One row for each operation: the call, run to its end, the request type and the full payload.
    // An empty payload also matches a frame without one, because toObject() turns a missing value
    // into an empty object.
    const struct
    {
        std::function<void()> run;
        const char *type;
        QJsonObject payload;
    } cases[] = {
        {[&] { QCoro::waitFor(b.ringPhone()); }, "device.ring", {}},
        {[&] { QCoro::waitFor(b.stopRinging()); }, "device.ring.stop", {}},
        {[&] { QCoro::waitFor(b.searchContacts("엄")); }, "contacts.search", {{"query", "엄"}}},
        {[&] { QCoro::waitFor(b.loadAllContacts()); }, "contacts.all", {}},
        {[&] { QCoro::waitFor(b.contactDetail("c1")); }, "contacts.detail", {{"id", "c1"}}},
        {[&] { QCoro::waitFor(b.saveContact(fresh)); }, "contacts.add", detailPayload},
        {[&] { QCoro::waitFor(b.saveContact(known)); }, "contacts.update", updatePayload},
        {[&] { QCoro::waitFor(b.deleteContact("c2")); }, "contacts.delete", {{"id", "c2"}}},
        {[&] { QCoro::waitFor(b.sendClipboardText(untrimmed)); }, "clipboard.set", {{"kind", "text"}, {"text", untrimmed}}},
        {[&] { QCoro::waitFor(b.refreshApps()); }, "apps.list", {}},
        {[&] { QCoro::waitFor(b.replyToNotification("n1", "응")); }, "notif.reply", {{"key", "n1"}, {"text", "응"}}},
        {[&] { QCoro::waitFor(b.dismissNotification("n1")); }, "notif.dismiss", {{"key", "n1"}}},
        {[&] { QCoro::waitFor(b.dismissAllNotifications()); }, "notif.dismissAll", {}},
        {[&] { QCoro::waitFor(b.setPhoneDnd(QStringLiteral("alarms"))); }, "notif.dnd.set", {{"filter", "alarms"}}},
        {[&] { QCoro::waitFor(b.loadMessages("7")); }, "sms.messages", {{"threadId", "7"}}},
        {[&] { QCoro::waitFor(b.fetchMessages("8")); }, "sms.messages", {{"threadId", "8"}}},
        {[&] { QCoro::waitFor(b.sendSms("010", "안녕, \"너\"")); }, "sms.send", {{"address", "010"}, {"body", "안녕, \"너\""}}},
        {[&] { QCoro::waitFor(b.sendGroupSms({"010", "011"}, "모두")); }, "sms.sendGroup",
         {{"addresses", QJsonArray{"010", "011"}}, {"body", "모두"}}},
        {[&] { QCoro::waitFor(b.sendMms({"010"}, "사진", "iVBORw0KGgo=")); }, "mms.send",
         {{"addresses", QJsonArray{"010"}}, {"body", "사진"}, {"image", "iVBORw0KGgo="}}},
        {[&] { QCoro::waitFor(b.dial("+82 10-1234")); }, "call.dial", {{"number", "+82 10-1234"}}},
        {[&] { QCoro::waitFor(b.sendDtmf("#")); }, "call.dtmf", {{"digit", "#"}}},
        {[&] { QCoro::waitFor(b.setCallAudioRoute("bluetooth")); }, "call.audioRoute", {{"route", "bluetooth"}}},
        {[&] { QCoro::waitFor(b.setCallMuted(true)); }, "call.mute", {{"muted", true}}},
        {[&] { QCoro::waitFor(b.sendMediaCommand("next")); }, "media.command", {{"action", "next"}}},
    };
    // Collected across all rows, because the log is cleared between them and a request id used
    // again by a later operation would otherwise go unnoticed.
    QSet<QString> seenIds;
    for (const auto &c : cases) {
        companion.clearLogs();
        c.run();
        const QList<QJsonObject> frames = companion.receivedFrames();
        // A save that the phone confirms reloads the list after it.
        ASSERT_GE(frames.size(), 1) << c.type;
        // The operation's own request comes first; for a save, the reload of the contact list
        // follows it.
        const QJsonObject frame = frames.first();
        EXPECT_EQ(frame.value("type").toString(), QString::fromLatin1(c.type));
        // The objects are compared whole, so an extra key fails as much as a missing one.
        EXPECT_EQ(frame.value("payload").toObject(), c.payload) << c.type << " sent "
                                                                << QJsonDocument(frame.value("payload").toObject()).toJson().toStdString();
        const QString id = frame.value("id").toString();
        EXPECT_FALSE(id.isEmpty()) << c.type;
        EXPECT_FALSE(seenIds.contains(id)) << c.type;
        seenIds.insert(id);
    }
    // None of the requests, nor the phone's answers to them, may have ended the connection.
    EXPECT_EQ(b.state(), State::Connected);
}

// The outcome callers see, for the replies a phone may give and for no reply at all.
TEST_F(BridgeCommandsTest, BooleanOutcomesFollowThePhonesAnswer)
{
    connectNow();
    BridgeManager &b = bridge();
    // The id makes saveContact send contacts.update, which is the type listed for it below.
    ContactDetail known{QStringLiteral("c1"), QStringLiteral("엄마"), {}, {}, {}, {}};
    const std::function<bool()> operations[] = {
        [&] { return QCoro::waitFor(b.sendClipboardText("x")); },
        [&] { return QCoro::waitFor(b.sendSms("010", "x")); },
        [&] { return QCoro::waitFor(b.sendGroupSms({"010"}, "x")); },
        [&] { return QCoro::waitFor(b.sendMms({"010"}, "x", "AA==")).ok; },
        [&] { return QCoro::waitFor(b.saveContact(known)); },
        [&] { return QCoro::waitFor(b.deleteContact("c1")); },
    };
    // The operations, these types and the expected values are matched by index, so a new operation
    // needs an entry at the same place in all three.
    const char *types[] = {"clipboard.set", "sms.send", "sms.sendGroup", "mms.send", "contacts.update", "contacts.delete"};
    // Columns follow the operations above. The clipboard counts any reply except a refusal.
    const struct
    {
        // A null reply stands for a phone that stays silent. Only a JSON true counts as success
        // outside the clipboard: the text "true" and the number 1 are failures, and so is an empty
        // object, which the clipboard accepts.
        const char *reply;
        bool expected[6];
    } rows[] = {
        {R"({"ok": true})", {true, true, true, true, true, true}},
        {R"({"ok": false, "reason": "denied"})", {false, false, false, false, false, false}},
        {R"({})", {true, false, false, false, false, false}},
        {R"({"ok": "true"})", {true, false, false, false, false, false}},
        {R"({"ok": 1})", {true, false, false, false, false, false}},
        {nullptr, {false, false, false, false, false, false}},  // no reply in time
    };
    // The phone is set up again for each pair of row and operation, so one scripted reply or fault
    // is in force at a time. In the last row each operation waits until its request times out.
    for (const auto &row : rows) {
        for (size_t index = 0; index < std::size(operations); ++index) {
            const QString type = QString::fromLatin1(types[index]);
            if (row.reply)
                script(type, QJsonDocument::fromJson(row.reply).object());
            else
                setPhone({{"faults", QJsonObject{{"silent", QJsonArray{type}}}}});
            EXPECT_EQ(operations[index](), row.expected[index]) << types[index] << " answered " << (row.reply ? row.reply : "nothing");
        }
    }
}

TEST_F(BridgeCommandsTest, RingingIsOnFromTheRequestUntilStoppedWhateverThePhoneSays)
{
    // Not even connected: the flag still follows the user's choice.
    QSignalSpy changes(&bridge(), &BridgeManager::isRingingChanged);
    QCoro::waitFor(bridge().ringPhone());
    EXPECT_TRUE(bridge().isRinging());
    QCoro::waitFor(bridge().ringPhone());
    // The second ringPhone() finds the flag already on and emits nothing, so two calls give one
    // change.
    EXPECT_EQ(changes.count(), 1);
    connectNow();
    setPhone({{"faults", QJsonObject{{"silent", QJsonArray{"device.ring.stop"}}}}});
    // The task is kept without being awaited, to see the flag between the call and the end of the
    // request. It has to be off as soon as the call returns, although this phone will not answer
    // the stop.
    auto stopping = bridge().stopRinging();
    EXPECT_FALSE(bridge().isRinging());
    QCoro::waitFor(std::move(stopping));
    EXPECT_FALSE(bridge().isRinging());
    // connectNow() cleared the log, so the stop is all that is left, and it was sent even though
    // no answer came.
    EXPECT_EQ(companion.receivedTypes(), QStringList{"device.ring.stop"});
}

TEST_F(BridgeCommandsTest, ContactsAreSearchedListedEditedAndDeleted)
{
    connectNow();
    BridgeManager &b = bridge();

    // Entries need a number that is a string: the one without a number and the one with the number
    // 10 are left out, so four entries give two contacts. No id is needed in a search result.
    script("contacts.search", QJsonObject{{"contacts", QJsonArray{QJsonObject{{"name", "엄마"}, {"number", "010"}},
                                                                 QJsonObject{{"name", "번호 없음"}},
                                                                 QJsonObject{{"name", "숫자"}, {"number", 10}},
                                                                 QJsonObject{{"name", "아빠"}, {"number", "011"}}}}});
    EXPECT_EQ(QCoro::waitFor(b.searchContacts("a")),
              (QList<Contact>{{"엄마", "010"}, {"아빠", "011"}}));
    // A "contacts" value that is not an array gives an empty result rather than an error.
    script("contacts.search", QJsonObject{{"contacts", "none"}});
    EXPECT_TRUE(QCoro::waitFor(b.searchContacts("a")).isEmpty());

    setPhone({});
    QCoro::waitFor(b.loadAllContacts());
    EXPECT_EQ(ids(b.phoneContacts()), (QStringList{"c1", "c2"}));
    EXPECT_EQ(b.phoneContactModel()->rowCount(), 2);
    // A reply without the list keeps what is shown; an empty list empties it.
    script("contacts.all", QJsonObject{{"contacts", QJsonArray{1, 2}}});
    // The array holds numbers instead of contact objects, which counts as a reply without a list,
    // so the two contacts loaded before stay.
    QCoro::waitFor(b.loadAllContacts());
    EXPECT_EQ(b.phoneContacts().size(), 2);

    setPhone({});
    const auto detail = QCoro::waitFor(b.contactDetail("c1"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->name, QStringLiteral("엄마"));
    EXPECT_FALSE(QCoro::waitFor(b.contactDetail("nobody")));  // the phone answers {}

    // A confirmed save reloads the list; a refused one does not.
    companion.clearLogs();
    // The simulated phone really adds the contact here, as no reply is scripted: the reload brings
    // the two default contacts and the new one, three in all.
    EXPECT_TRUE(QCoro::waitFor(b.saveContact({{}, QStringLiteral("새 친구"), {field("012", "mobile")}, {}, {}, {}})));
    EXPECT_EQ(companion.receivedTypes(), (QStringList{"contacts.add", "contacts.all"}));
    EXPECT_EQ(b.phoneContacts().size(), 3);
    companion.clearLogs();
    script("contacts.update", QJsonObject{{"ok", false}});
    EXPECT_FALSE(QCoro::waitFor(b.saveContact({QStringLiteral("c1"), QStringLiteral("이름"), {}, {}, {}, {}})));
    EXPECT_EQ(companion.receivedTypes(), QStringList{"contacts.update"});

    // A confirmed delete removes every entry with the id at once, without a reload.
    script("contacts.all", QJsonObject{{"contacts", QJsonArray{QJsonObject{{"id", "c1"}}, QJsonObject{{"id", "c2"}},
                                                               QJsonObject{{"id", "c1"}}, QJsonObject{{"id", "c3"}}}}});
    // The list now holds c1 twice, as c1, c2, c1, c3, so that the delete below has two entries to
    // remove.
    QCoro::waitFor(b.loadAllContacts());
    companion.clearLogs();
    // Scripting the delete also drops the contacts.all reply above. A reload would therefore bring
    // back the default c1 and c2, and could not pass for the expected c2 and c3.
    script("contacts.delete", QJsonObject{{"ok", true}});
    EXPECT_TRUE(QCoro::waitFor(b.deleteContact("c1")));
    EXPECT_EQ(ids(b.phoneContacts()), (QStringList{"c2", "c3"}));
    EXPECT_EQ(companion.receivedTypes(), QStringList{"contacts.delete"});
    script("contacts.delete", QJsonObject{{"ok", false}});
    // A refused delete leaves the entry in the list.
    EXPECT_FALSE(QCoro::waitFor(b.deleteContact("c2")));
    EXPECT_EQ(ids(b.phoneContacts()), (QStringList{"c2", "c3"}));
}

TEST_F(BridgeCommandsTest, TheClipboardGoesAsTextBeforeAnImageAndNothingGoesWithoutEither)
{
    connectNow();
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The text is set in each case, even when it is empty, so the second use below also checks
    // that an empty text does not keep the image from being sent.
    const auto putOnClipboard = [&](const QString &text, bool withImage) {
        auto *data = new QMimeData;
        if (withImage)
            data->setImageData(picture);
        data->setText(text);
        // The clipboard takes ownership of the mime data, so it is not deleted here and a new
        // object is made for each call.
        QGuiApplication::clipboard()->setMimeData(data);
    };

    putOnClipboard(QStringLiteral("글자"), true);
    EXPECT_TRUE(QCoro::waitFor(bridge().pushMacClipboard()));
    ASSERT_EQ(companion.receivedFrames().size(), 1);
    // With both on the clipboard, a single text request goes out and its payload has no trace of
    // the image.
    EXPECT_EQ(companion.receivedFrames()[0].value("payload").toObject(), (QJsonObject{{"kind", "text"}, {"text", "글자"}}));

    companion.clearLogs();
    putOnClipboard(QString(), true);
    EXPECT_TRUE(QCoro::waitFor(bridge().pushMacClipboard()));
    ASSERT_EQ(companion.receivedFrames().size(), 1);
    const QJsonObject payload = companion.receivedFrames()[0].value("payload").toObject();
    EXPECT_EQ(payload.value("kind").toString(), QStringLiteral("image"));
    const QByteArray base64 = payload.value("image").toString().toLatin1();
    // The image travels as one unbroken base64 string, without the line breaks some encoders
    // insert.
    EXPECT_FALSE(base64.contains('\n'));
    // Decoding aborts at the first invalid character and then gives an empty array, so the PNG
    // check that follows also proves the base64 to be valid.
    const QByteArray png = QByteArray::fromBase64(base64, QByteArray::AbortOnBase64DecodingErrors);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const QImage arrived = QImage::fromData(png, "PNG");
    // The sides differ, 5 by 4, so a picture with width and height swapped would not pass.
    EXPECT_EQ(arrived.size(), QSize(5, 4));
    EXPECT_EQ(arrived.pixelColor(2, 2), QColor(Qt::red));

    // The phone refusing the image is a failure too.
    script("clipboard.set", QJsonObject{{"ok", false}});
    EXPECT_FALSE(QCoro::waitFor(bridge().pushMacClipboard()));

    companion.clearLogs();
    // With an empty clipboard the push fails on this side, before a request is made.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(QCoro::waitFor(bridge().pushMacClipboard()));
    EXPECT_TRUE(companion.receivedFrames().isEmpty());
}

// However the clipboard is sent (sync, menu, quick action, automation, a history row), a secret
// stays on this computer; asked for by the user, a push also says why nothing went.
TEST_F(BridgeCommandsTest, NoSecretAndNoClipboardOfUnknownAgeGoesToThePhone)
{
    using Outcome = ClipboardPush::Outcome;
    connectNow();
    // The pasteboard is shared by the whole process, so what a case changes on it lasts until it
    // is undone.
    Pasteboard &pasteboard = Pasteboard::general();
    // The x-kde-passwordManagerHint format with the value "secret" is the mark password managers
    // put beside a copied password; the text alone looks like any other.
    const auto passwordManagerCopy = [] {
        auto *data = new QMimeData;
        data->setText(QStringLiteral("hunter2"));
        data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
        QGuiApplication::clipboard()->setMimeData(data);
    };
    // The order of the rows matters: the third offers 616161 as plain text, and it is known as a
    // code because the second row copied it as sensitive text.
    const struct
    {
        const char *name;
        std::function<void()> prepare;
        Outcome outcome;
        // A text a history row could still hold.
        QString ownCode;
    } cases[] = {
        {"a password manager's secret", passwordManagerCopy, Outcome::secret, {}},
        {"our one-time code", [&] { QCoro::waitFor(pasteboard.setSensitiveText(QStringLiteral("616161"))); },
         Outcome::secret, QStringLiteral("616161")},
        {"our code offered again without its mark",
         [] { QGuiApplication::clipboard()->setText(QStringLiteral("616161")); }, Outcome::secret, QStringLiteral("616161")},
        // The compositor's clipboard manager keeps a plain copy after the program quits.
        {"a code of the previous run offered again without its mark",
         [] {
             // The code is remembered through a temporary object, while the bridge looks it up
             // later on its own. The record has to outlive the object that wrote it, as it must
             // outlive a run of the program.
             CopiedSecrets().remember(QStringLiteral("828282"));
             QGuiApplication::clipboard()->setText(QStringLiteral("828282"));
         },
         Outcome::secret, QStringLiteral("828282")},
        // A Wayland client without the focus does not know what other programs copied since.
        {"a clipboard read without the focus",
         [&] {
             // The clipboard holds an ordinary text that could be sent, so the outcome comes from
             // the focus flag alone.
             pasteboard.setPlainText(QStringLiteral("older copy"));
             pasteboard.setWriteNeedsFocus(true);
         },
         Outcome::unreadable, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        test.prepare();
        // Both ways a user can ask for a push are tried: this one returns the outcome, the next
        // one shows the outcome's description as a toast.
        EXPECT_EQ(QCoro::waitFor(bridge().pushClipboardOnRequest()), test.outcome);
        QCoro::waitFor(bridge().pushClipboardAndSay());
        EXPECT_EQ(bridge().phoneActionToast(), ClipboardPush::description(test.outcome));
        // Undone before the next row, which would otherwise find the clipboard unreadable whatever
        // it holds.
        pasteboard.setWriteNeedsFocus(false);
        if (test.outcome == Outcome::secret) {
            EXPECT_FALSE(QCoro::waitFor(bridge().pushMacClipboard()));
        }
        if (!test.ownCode.isEmpty()) {
            // Here the code is passed in directly and the clipboard is not consulted, so it has to
            // be recognised by its text.
            EXPECT_FALSE(QCoro::waitFor(bridge().sendClipboardText(test.ownCode)));
        }
        // Checked once after every path of the row has been tried, so a request from any of them
        // fails it.
        EXPECT_TRUE(companion.receivedFrames().isEmpty());
    }
    EXPECT_EQ(ClipboardPush::description(Outcome::secret), QStringLiteral("비밀번호나 인증번호는 폰으로 보내지 않아요"));

    // An ordinary text, allowed to go, leaves the missing connection as the only reason for the
    // last outcome.
    pasteboard.setPlainText(QStringLiteral("회의 10시"));
    bridge().disconnect();
    EXPECT_EQ(QCoro::waitFor(bridge().pushClipboardOnRequest()), Outcome::notConnected);
    EXPECT_TRUE(companion.receivedFrames().isEmpty());
}

TEST_F(BridgeCommandsTest, AppListsTakePushedIconsAndAppsOpenAndUninstallOverAdb)
{
    connectNow();
    BridgeManager &b = bridge();
    companion.push("apps.icons", {{"icons", QJsonArray{QJsonObject{{"package", "com.kakao.talk"}, {"icon", "PUSHED"}}}}});
    // The pushed icon must have arrived before the list is requested, because the test is about an
    // icon that is already waiting when the list comes.
    ASSERT_TRUE(waitUntil([&] { return b.pendingAppIcons().contains("com.kakao.talk"); }));
    script("apps.list", QJsonObject{{"apps", QJsonArray{QJsonObject{{"package", "com.kakao.talk"}, {"label", "카카오톡"}, {"icon", "LISTED"}},
                                                        QJsonObject{{"label", "패키지 없음"}},
                                                        QJsonObject{{"package", "com.example.notes"}, {"icon", "NOTES"}}}}});
    QCoro::waitFor(b.refreshApps());
    // Of three entries the one without a package is dropped. For the first app the pushed icon
    // wins over the listed one; the second has no pushed icon and keeps its own.
    ASSERT_EQ(b.installedApps().size(), 2);
    EXPECT_EQ(b.installedApps()[0].icon, QStringLiteral("PUSHED"));
    EXPECT_EQ(b.installedApps()[1].icon, QStringLiteral("NOTES"));
    // A reply without "apps", or with a value that is not an array, leaves the two apps in place.
    for (const QJsonObject &reply : {QJsonObject{}, QJsonObject{{"apps", "x"}}}) {
        script("apps.list", reply);
        QCoro::waitFor(b.refreshApps());
        EXPECT_EQ(b.installedApps().size(), 2);
    }

    QCoro::waitFor(b.openAppOnPhone(b.installedApps()[0]));
    EXPECT_EQ(adbLines(), QStringList{"-s R58M shell monkey -p com.kakao.talk -c android.intent.category.LAUNCHER 1"});
    EXPECT_EQ(b.phoneActionToast(), QStringLiteral("휴대폰에서 ‘카카오톡’을 열었어요"));
    // Faults are matched by the start of the adb command line, so this one hits the launch of any
    // package on this phone.
    simulator.setFault(QStringLiteral("-s R58M shell monkey"), 252, QStringLiteral("** No activities found to run, monkey aborted.\n"), {});
    QCoro::waitFor(b.openAppOnPhone(b.installedApps()[1]));
    EXPECT_EQ(b.phoneActionToast(), QStringLiteral("앱을 열지 못했어요"));

    // When adb reports failure the app stays in the list, since it is still on the phone.
    simulator.setFault(QStringLiteral("-s R58M shell pm"), 1, QStringLiteral("Failure [DELETE_FAILED_INTERNAL_ERROR]\n"), {});
    EXPECT_FALSE(QCoro::waitFor(b.uninstallApp("com.kakao.talk")));
    EXPECT_EQ(b.installedApps().size(), 2);
    simulator.clearFaults();
    // The failed attempt is in the log too; without clearing it the exact comparison below would
    // see two uninstall lines.
    simulator.clearInvocations();
    EXPECT_TRUE(QCoro::waitFor(b.uninstallApp("com.kakao.talk")));
    EXPECT_EQ(adbLines(), QStringList{"-s R58M shell pm uninstall --user 0 com.kakao.talk"});
    ASSERT_EQ(b.installedApps().size(), 1);
    EXPECT_EQ(b.installedApps()[0].package, QStringLiteral("com.example.notes"));
    // Uninstalling removes the app from the list but keeps its pushed icon.
    EXPECT_TRUE(b.pendingAppIcons().contains("com.kakao.talk"));
    QFile removed(phoneFile("uninstalled.jsonl"));
    ASSERT_TRUE(removed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(removed.readAll().contains("com.kakao.talk"));
}

// A package name comes from the phone and lands in a line the phone's shell runs.
TEST_F(BridgeCommandsTest, PackageNamesOutsideAndroidsGrammarNeverReachAdb)
{
    connectNow();
    // A valid name has at least two parts joined by single dots, each starting with an ASCII
    // letter and going on with ASCII letters, digits or underscores. "com.example" with a line
    // break at its end is listed because "$" in a regular expression also matches before a final
    // line break.
    const QString bad[] = {"x;touch /sdcard/owned", "com.example$(touch /sdcard/owned)", "com.example app", "com.example\nid", "com.example\n",
                           "single", "1com.example", "com..example", "com.example.", "-p.evil", "", "com.한글.app"};
    for (const QString &package : bad) {
        EXPECT_FALSE(QCoro::waitFor(bridge().launchApp(package))) << package.toStdString();
        EXPECT_FALSE(QCoro::waitFor(bridge().uninstallApp(package))) << package.toStdString();
    }
    // Opening an app from the list takes a different method, which has to refuse the name as well
    // and tell the user.
    QCoro::waitFor(bridge().openAppOnPhone({QStringLiteral("a;reboot"), QStringLiteral("앱"), false, {}}));
    // The log was empty after connecting, so this covers all the calls above: a refused name does
    // not even start adb.
    EXPECT_TRUE(adbLines().isEmpty()) << adbLines().join(" | ").toStdString();
    EXPECT_FALSE(QFile::exists(phoneFile("root/sdcard/owned")));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("앱을 열지 못했어요"));

    // The accepted side of the same rule: single letters are enough for a part, and capitals,
    // digits and underscores may follow the first letter.
    for (const char *good : {"com.example", "a.b", "com.Example_2.x9"})
        EXPECT_TRUE(QCoro::waitFor(bridge().launchApp(good))) << good;
}

TEST_F(BridgeCommandsTest, AFileGoesToThePhonesDownloadFolderWithoutReplacingOneThere)
{
    // No phone yet: nothing runs.
    QFile file(folder.filePath(QStringLiteral("여름 사진 (1).jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("JPEGDATA");
    file.close();
    // The file exists and can be read, so the push fails only because no phone is connected.
    EXPECT_FALSE(QCoro::waitFor(bridge().pushFileToPhone(QUrl::fromLocalFile(file.fileName()))));
    EXPECT_TRUE(adbLines().isEmpty());

    connectNow();
    EXPECT_TRUE(QCoro::waitFor(bridge().pushFileToPhone(QUrl::fromLocalFile(file.fileName()))));
    // The argument list is compared item by item, since the spaces and parentheses of the name
    // must stay inside one argument. The push is looked for as the last command, so others may
    // come before it.
    EXPECT_EQ(simulator.invocations().constLast().argv,
              (QStringList{"-s", serial, "push", file.fileName(), "/sdcard/Download/여름 사진 (1).jpg"}));
    QFile arrived(phoneFile("root/sdcard/Download/여름 사진 (1).jpg"));
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), "JPEGDATA");

    // The same name again keeps the first copy.
    EXPECT_TRUE(QCoro::waitFor(bridge().pushFileToPhone(QUrl::fromLocalFile(file.fileName()))));
    // The number goes before the extension, so "여름 사진 (1).jpg" becomes "여름 사진 (1)-1.jpg" and keeps
    // its file type.
    EXPECT_EQ(simulator.invocations().constLast().argv.last(), QStringLiteral("/sdcard/Download/여름 사진 (1)-1.jpg"));

    // A local file that does not exist is reported as a failure, this time with the phone
    // connected.
    EXPECT_FALSE(QCoro::waitFor(bridge().pushFileToPhone(QUrl::fromLocalFile(folder.filePath("없는 파일")))));
}

TEST_F(BridgeCommandsTest, NotificationsAreDismissedHereOnlyWhenThePhoneTookIt)
{
    connectNow();
    BridgeManager &b = bridge();
    // Six entries of which three are kept. The app's own notification, the system UI's and the one
    // with a blank title and no text are left out; "b" has no title but stays because of its text.
    // The key "a" appears twice, under different packages.
    script("notif.list", QJsonObject{{"notifications",
                                      QJsonArray{QJsonObject{{"key", "a"}, {"package", "com.x.y"}, {"title", "1"}},
                                                 QJsonObject{{"key", "b"}, {"package", "com.x.y"}, {"text", "제목 없음"}},
                                                 QJsonObject{{"key", "a"}, {"package", "com.x.z"}, {"title", "2"}},
                                                 QJsonObject{{"key", "own"}, {"package", "dev.bremmarod.quorvanta"}, {"title", "x"}},
                                                 QJsonObject{{"key", "ui"}, {"package", "com.android.systemui"}, {"title", "x"}},
                                                 QJsonObject{{"key", "blank"}, {"package", "com.x.y"}, {"title", " "}}}}});
    QCoro::waitFor(b.refreshNotifications());
    ASSERT_EQ(b.notifications().size(), 3);
    // This replaces the scripted list, but the three notifications are already loaded and
    // dismissing does not ask for them again.
    setPhone({{"faults", QJsonObject{{"silent", QJsonArray{"notif.dismiss", "notif.dismissAll"}}}}});
    // No answer, then a refusal: everything stays.
    EXPECT_FALSE(QCoro::waitFor(b.dismissNotification("a")));
    EXPECT_FALSE(QCoro::waitFor(b.dismissAllNotifications()));
    ASSERT_EQ(b.notifications().size(), 3);
    setPhone({{"replies", QJsonObject{{"notif.dismiss", QJsonObject{{"ok", false}}},
                                      {"notif.dismissAll", QJsonObject{{"ok", false}}}}}});
    EXPECT_FALSE(QCoro::waitFor(b.dismissNotification("a")));
    EXPECT_FALSE(QCoro::waitFor(b.dismissAllNotifications()));
    ASSERT_EQ(b.notifications().size(), 3);

    setPhone({});
    EXPECT_TRUE(QCoro::waitFor(b.dismissNotification("a")));
    // Both entries with the key "a" go with one dismissal, which takes the list from three to one.
    ASSERT_EQ(b.notifications().size(), 1);
    EXPECT_EQ(b.notifications()[0].key, QStringLiteral("b"));
    EXPECT_TRUE(QCoro::waitFor(b.dismissAllNotifications()));
    EXPECT_TRUE(b.notifications().isEmpty());
    EXPECT_EQ(b.notificationModel()->rowCount(), 0);
}

TEST_F(BridgeCommandsTest, OpeningANotificationOnThePhoneLaunchesItsAppDismissesItAndSaysSo)
{
    connectNow();
    BridgeManager &b = bridge();
    // These two were loaded while connecting and are the default phone state's notifications.
    ASSERT_EQ(b.notifications().size(), 2);
    QCoro::waitFor(b.openNotificationOnPhone(b.notifications()[0]));
    EXPECT_EQ(adbLines(), QStringList{"-s R58M shell monkey -p com.kakao.talk -c android.intent.category.LAUNCHER 1"});
    // The dismissal is sent after the app was launched; the second half of the test shows that a
    // failed launch sends none.
    EXPECT_EQ(companion.receivedTypes(), QStringList{"notif.dismiss"});
    EXPECT_EQ(b.phoneActionToast(), QStringLiteral("휴대폰에서 ‘카카오톡’을 열었어요"));

    // An app that does not open leaves its notification on the phone.
    simulator.setFault(QStringLiteral("-s R58M shell monkey"), 1, {}, QStringLiteral("error"));
    companion.clearLogs();
    ASSERT_EQ(b.notifications().size(), 1);
    // What is left is the default state's second notification. Its app fails to open, so the
    // result is false, the entry stays and the toast sends the user to the phone.
    EXPECT_FALSE(QCoro::waitFor(b.openNotificationOnPhone(b.notifications()[0])));
    EXPECT_EQ(b.notifications().size(), 1);
    EXPECT_TRUE(companion.receivedTypes().isEmpty());
    EXPECT_EQ(b.phoneActionToast(), QStringLiteral("휴대폰에서 확인하세요"));
}

TEST_F(BridgeCommandsTest, AThreadKeepsUnconfirmedLocalMessagesInDateOrder)
{
    connectNow();
    BridgeManager &b = bridge();
    // Sets what the phone holds for thread 1; thread 2 keeps its single message "x", so a switch
    // of threads is easy to tell.
    const auto threadWith = [&](const QJsonArray &messages) {
        setPhone({{"messages", QJsonObject{{"1", messages}, {"2", QJsonArray{message("x", "다른 방", 5, false)}}}}});
    };
    threadWith(QJsonArray{message("m1", "안녕", 1000, false)});
    QCoro::waitFor(b.loadMessages("1"));
    EXPECT_EQ(b.currentThreadId(), QStringLiteral("1"));
    EXPECT_EQ(bodies(b.messages()), QStringList{"안녕"});

    b.appendLocalMessage(QStringLiteral("잘 지내?"));
    b.appendLocalMessage(QStringLiteral("잘 지내?"));
    b.appendLocalMessage(QStringLiteral("응"));
    ASSERT_EQ(b.messages().size(), 4);
    EXPECT_TRUE(b.messages()[1].isLocal());
    EXPECT_TRUE(b.messages()[1].outgoing);
    // The local message took its date from the clock, so the phone's messages below are dated
    // relative to it to fall at the same time or a minute later.
    const double sentAt = b.messages()[1].date;

    // "응" arrives only as an incoming message: the local one stays. Two locals of one text keep one.
    // A fetched message of the same date goes before the local one.
    threadWith(QJsonArray{message("m1", "안녕", 1000, false), message("m2", "응", 2000, false),
                          message("m3", "나중", sentAt + 60000, false), message("m4", "같은 때", sentAt, false)});
    QCoro::waitFor(b.loadMessages("1"));
    // The phone sends four messages and three locals wait. The two equal locals become one, which
    // gives six: the dates 1000 and 2000, then at sentAt the fetched message before the two
    // locals, and last the one a minute later.
    EXPECT_EQ(bodies(b.messages()), (QStringList{"안녕", "응", "같은 때", "잘 지내?", "응", "나중"}));
    EXPECT_EQ(b.messageModel()->rowCount(), 6);

    // The phone reports the outgoing copies: the locals go.
    threadWith(QJsonArray{message("m1", "안녕", 1000, false), message("m5", "잘 지내?", sentAt, true),
                          message("m6", "응", sentAt, true)});
    QCoro::waitFor(b.loadMessages("1"));
    // An outgoing message with the same text confirms a local one. "잘 지내?" and "응" are now both
    // reported as outgoing, so just the phone's three messages remain.
    EXPECT_EQ(ids(b.messages()), (QStringList{"m1", "m5", "m6"}));

    // Another thread drops the locals of this one; a failed load leaves the list.
    b.appendLocalMessage(QStringLiteral("남은 글"));
    QCoro::waitFor(b.loadMessages("2"));
    EXPECT_EQ(ids(b.messages()), QStringList{"x"});
    script("sms.messages", QJsonObject{{"messages", "broken"}});
    QCoro::waitFor(b.loadMessages("1"));
    // The thread counts as open from the request on, even though its load failed; the list still
    // shows the message of thread 2.
    EXPECT_EQ(b.currentThreadId(), QStringLiteral("1"));
    EXPECT_EQ(ids(b.messages()), QStringList{"x"});

    // Fetching for the export touches nothing shown.
    threadWith(QJsonArray{message("m1", "안녕", 1000, false)});
    // The messages come back as the result instead, while thread 1 stays the open one.
    EXPECT_EQ(ids(QCoro::waitFor(b.fetchMessages("2"))), QStringList{"x"});
    EXPECT_EQ(b.currentThreadId(), QStringLiteral("1"));
    EXPECT_EQ(ids(b.messages()), QStringList{"x"});
}

// The user opens one thread, then another before the first answer comes.
TEST_F(BridgeCommandsTest, ALateAnswerForAThreadNoLongerOpenIsDropped)
{
    connectNow();
    setPhone({{"messages", QJsonObject{{"1", QJsonArray{message("a", "첫 방", 1, false)}},
                                       {"2", QJsonArray{message("b", "둘째 방", 1, false)}}}},
              {"faults", QJsonObject{{"slow_when", QJsonArray{QJsonObject{{"type", "sms.messages"},
                                                                          {"payload", QJsonObject{{"threadId", "1"}}},
                                                                          {"seconds", 0.5}}}}}}});
    // Started but not awaited, so its request is under way when the second thread is opened. The
    // phone holds back the answer for thread 1 by half a second, which lets the answer for thread
    // 2 come first.
    auto first = bridge().loadMessages("1");
    QCoro::waitFor(bridge().loadMessages("2"));
    EXPECT_EQ(ids(bridge().messages()), QStringList{"b"});
    // Only after the late answer has been handled does the check below mean something; before it
    // the list would be right in any case.
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(bridge().currentThreadId(), QStringLiteral("2"));
    EXPECT_EQ(ids(bridge().messages()), QStringList{"b"});
    // Both requests did go out, so the first answer was dropped on arrival and not avoided by
    // skipping its request.
    EXPECT_EQ(companion.receivedTypes(), (QStringList{"sms.messages", "sms.messages"}));
}

TEST_F(BridgeCommandsTest, AnMmsRefusalCarriesItsReasonOnlyWhenItIsText)
{
    connectNow();
    const struct
    {
        QJsonObject reply;
        bool ok;
        // Empty when the phone gave no reason or one that is not a string: the number 3 is not
        // turned into the text "3".
        std::optional<QString> reason;
    } rows[] = {
        {{{"ok", false}, {"reason", "role"}}, false, QStringLiteral("role")},
        {{{"ok", false}, {"reason", 3}}, false, std::nullopt},
        {{{"ok", true}}, true, std::nullopt},
    };
    for (const auto &row : rows) {
        script("mms.send", row.reply);
        const auto result = QCoro::waitFor(bridge().sendMms({"010"}, "x", "AA=="));
        EXPECT_EQ(result.ok, row.ok);
        EXPECT_EQ(result.reason, row.reason);
    }
}

TEST_F(BridgeCommandsTest, DoNotDisturbTakesThePhonesAnswerNotTheRequest)
{
    connectNow();
    script("notif.dnd.set", QJsonObject{{"access", false}});
    QCoro::waitFor(bridge().setPhoneDnd(QStringLiteral("none")));
    // The reply denies access and names no filter, so the filter becomes "unknown" and not the
    // requested "none".
    EXPECT_EQ(bridge().phoneDnd(), (PhoneDnd{false, QStringLiteral("unknown")}));
    setPhone({{"faults", QJsonObject{{"silent", QJsonArray{"notif.dnd.set"}}}}});
    QCoro::waitFor(bridge().setPhoneDnd(QStringLiteral("all")));
    // Without an answer the previous value stays, and the requested "all" appears nowhere.
    EXPECT_EQ(bridge().phoneDnd(), (PhoneDnd{false, QStringLiteral("unknown")}));
}

// Lists refresh when their permission is newly granted, once, in a fixed order.
TEST_F(BridgeCommandsTest, ANewlyGrantedPermissionRefreshesItsListOnce)
{
    connectNow();
    // Scripts the phone's permissions, has the bridge read them once and returns the requests this
    // caused. Contacts and phone stay granted throughout, as they were on connecting, so they
    // cause no refresh of their own.
    const auto answer = [&](bool sms, bool callLog, bool notifications) {
        script("permissions.status", QJsonObject{{"sms", sms}, {"contacts", true}, {"callLog", callLog}, {"phone", true},
                                                 {"notifications", notifications}});
        companion.clearLogs();
        QCoro::waitFor(bridge().refreshPermissions());
        return companion.receivedTypes();
    };
    // Losing permissions asks for nothing further. This also sets the starting point: the next
    // calls grant them again from here.
    EXPECT_EQ(answer(false, false, false), QStringList{"permissions.status"});
    EXPECT_FALSE(bridge().permissions().sms);
    EXPECT_FALSE(bridge().permissions().dndAccess);  // missing is not granted
    EXPECT_EQ(answer(true, false, false), (QStringList{"permissions.status", "sms.conversations"}));
    // The same answer a second time is no new grant, so the conversations are not fetched again.
    EXPECT_EQ(answer(true, false, false), QStringList{"permissions.status"});
    // Two grants in one answer: recent calls are fetched before notifications, and the messages
    // permission, already granted, adds nothing.
    EXPECT_EQ(answer(true, true, true), (QStringList{"permissions.status", "call.recent", "notif.list"}));
    // A failed request changes nothing and asks for nothing more.
    setPhone({{"faults", QJsonObject{{"silent", QJsonArray{"permissions.status"}}}}});
    companion.clearLogs();
    QCoro::waitFor(bridge().refreshPermissions());
    EXPECT_EQ(companion.receivedTypes(), QStringList{"permissions.status"});
    // Still the value of the last answer that arrived; a request that timed out does not count as
    // permissions taken away.
    EXPECT_TRUE(bridge().permissions().callLog);
}

} // namespace
