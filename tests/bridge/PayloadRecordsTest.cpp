/*
 * Checks how JSON from the phone becomes typed records, and how request and reply frames are
 * written and read. The tests feed literal JSON through json() into a decoder and compare the
 * fields, starting with the PayloadReader rules that explain many of the later results. A record
 * that lacks its identifying string is refused as a whole, while a bad optional field falls back
 * to a default. Decoders with no required key return a plain record instead of an optional. No
 * state is shared, so the tests can run in any order.
 */
#include "bridge/BridgeFrame.h"
#include "bridge/BridgePermissions.h"
#include "bridge/CallAudioInfo.h"
#include "bridge/CallEvent.h"
#include "bridge/CallLogEntry.h"
#include "bridge/Contact.h"
#include "bridge/ContactDetail.h"
#include "bridge/InstalledApp.h"
#include "bridge/NotificationRecord.h"
#include "bridge/NowPlaying.h"
#include "bridge/PayloadReader.h"
#include "bridge/PhoneContact.h"
#include "bridge/PhoneDnd.h"
#include "bridge/SmsConversation.h"
#include "bridge/SmsMessage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed text does not fail here: fromJson then gives a null document, whose object() is empty.
// A typo in a test's JSON therefore looks like a record with every key missing.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(PayloadReaderTest, ReadsEachJsonTypeLenientlyAndRefusesOutOfRangeNumbers)
{
    // The last three numbers probe the 64-bit limits. -9.3e18 lies just below -2^63, which is
    // about -9.22e18.
    const QJsonObject o = json(R"({"s":"x","n":2.75,"neg":-3.5,"t":true,"f":false,"zero":0,"one":1,"two":2,
        "numstr":"12","null":null,"huge":1e300,"edge":9223372036854775807,"min":-9.3e18})");
    EXPECT_EQ(PayloadReader::string(o, "s"), QStringLiteral("x"));
    // A number is not turned into text, and a JSON null reads the same as a missing key.
    EXPECT_EQ(PayloadReader::string(o, "n"), std::nullopt);
    EXPECT_EQ(PayloadReader::string(o, "null"), std::nullopt);
    // true counts as 1.0, which is why "date":true and "postTime":true give 1.0 in the record
    // tests below.
    EXPECT_EQ(PayloadReader::number(o, "t"), 1.0);
    // Digits inside a string are not parsed, so a field sent as "12" ends up at its default.
    EXPECT_EQ(PayloadReader::number(o, "numstr"), std::nullopt);
    // Fractions are cut toward zero, not rounded or floored: 2.75 gives 2 and -3.5 gives -3.
    EXPECT_EQ(PayloadReader::integer(o, "n"), 2);
    EXPECT_EQ(PayloadReader::integer(o, "neg"), -3);
    // Out of the 64-bit range: absent, never an undefined conversion.
    EXPECT_EQ(PayloadReader::integer(o, "huge"), std::nullopt);
    EXPECT_EQ(PayloadReader::integer(o, "edge"), std::nullopt);  // the double is 2^63
    EXPECT_EQ(PayloadReader::integer(o, "min"), std::nullopt);
    // Only 0 and 1 stand in for a boolean. 2 is absent rather than true, so a flag sent as 2 takes
    // its default.
    EXPECT_EQ(PayloadReader::boolean(o, "one"), true);
    EXPECT_EQ(PayloadReader::boolean(o, "zero"), false);
    EXPECT_EQ(PayloadReader::boolean(o, "two"), std::nullopt);
    EXPECT_EQ(PayloadReader::boolean(o, "s"), std::nullopt);
}

TEST(PayloadReaderTest, AListIsAnArrayOfObjectsOnly)
{
    const QJsonObject o = json(R"({"good":[{"a":1},{"b":2}],"mixed":[{"a":1},3],"object":{"a":1},"empty":[]})");
    EXPECT_EQ(PayloadReader::objectList(o, "good")->size(), 2);
    // One element that is not an object voids the whole list; the valid {"a":1} beside the 3 is
    // not returned alone.
    EXPECT_EQ(PayloadReader::objectList(o, "mixed"), std::nullopt);
    EXPECT_EQ(PayloadReader::objectList(o, "object"), std::nullopt);
    // An empty array is a present list of size 0, which callers can tell from the nullopt of a
    // missing key.
    EXPECT_EQ(PayloadReader::objectList(o, "empty")->size(), 0);
    EXPECT_EQ(PayloadReader::objectList(o, "missing"), std::nullopt);
}

TEST(NotificationRecordTest, DecodesWithDefaultsAndCleansTexts)
{
    // The key must be a string. The number 5 is not converted, and the valid title does not save
    // the record.
    EXPECT_FALSE(NotificationRecord::decode(json(R"({"key":5,"title":"t"})")));
    const auto bare = NotificationRecord::decode(json(R"({"key":"k"})"));
    ASSERT_TRUE(bare);
    // With nothing but a key, texts are empty, the time is 0, the flags are false and the icon is
    // absent.
    EXPECT_EQ(*bare, (BridgeNotification{QStringLiteral("k"), {}, {}, {}, {}, 0, false, false, false, std::nullopt}));

    // Each field here is odd in its own way: an app name that is present but empty, a title that
    // is the word null, a time given as a boolean, and flags given as 1, 2 and a string.
    const auto full = NotificationRecord::decode(json(
        R"({"key":"k","package":"com.kakao.talk","app":"","title":" null ","text":"[입력 중] 안녕","postTime":true,
            "clearable":1,"canReply":2,"canActivate":"true","icon":"AAAA"})"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->app, QString());
    // The empty app name is kept in the record. Only the display name falls back to the package,
    // using its last segment with a capital: com.kakao.talk gives Talk.
    EXPECT_EQ(full->displayAppName(), QStringLiteral("Talk"));
    // The text is trimmed before it is compared with "null", otherwise the spaces would let it
    // through.
    EXPECT_EQ(full->title, QString());
    EXPECT_EQ(full->text, QStringLiteral("안녕"));
    EXPECT_EQ(full->postTime, 1.0);
    EXPECT_TRUE(full->clearable);
    EXPECT_FALSE(full->canReply);
    EXPECT_FALSE(full->canActivate);
    EXPECT_EQ(full->icon, QStringLiteral("AAAA"));
    // A missing app name, unlike an empty one, is filled with the package name during decoding.
    EXPECT_EQ(NotificationRecord::decode(json(R"({"key":"k","package":"p.q"})"))->app, QStringLiteral("p.q"));
}

TEST(NotificationRecordTest, CleanTextTable)
{
    // The empty-value words match by exact case, so "null", "nil" and "NilNil" vanish while "Null"
    // and "NIL" stay. A bracketed tag is dropped only at the start and only when it is closed:
    // "[입력1] a [입력2] b" keeps its second tag, and "[입력" is left as it is.
    const struct { const char *in; const char *out; } cases[] = {
        {"  hello \n", "hello"}, {"null", ""}, {"nil", ""}, {"NilNil", ""}, {"Null", "Null"}, {"NIL", "NIL"},
        {"[메시지 입력] 단어", "단어"}, {"[입력1] a [입력2] b", "a [입력2] b"}, {"입력 중입니다 ", "입력 중입니다"},
        {"[입력", "[입력"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotificationRecord::cleanText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(NotificationRecord::cleanText(std::nullopt), QString());
}

TEST(NotificationRecordTest, DisplayNameAndDisplayability)
{
    // Builds a record from just the two fields that displayAppName() is tested on.
    const auto named = [](const char *app, const char *package) {
        BridgeNotification n;
        n.app = QString::fromUtf8(app);
        n.package = QString::fromUtf8(package);
        return n.displayAppName();
    };
    EXPECT_EQ(named("카카오톡", "com.kakao.talk"), QStringLiteral("카카오톡"));
    EXPECT_EQ(named("com.google.gmail", "com.google.gmail"), QStringLiteral("Gmail"));
    // The app name itself is shortened when it looks like a package name. It need not equal the
    // package, which is "x" here.
    EXPECT_EQ(named("org.foo.bar", "x"), QStringLiteral("Bar"));
    // A package made of dots has no segment to show, so the result is empty.
    EXPECT_EQ(named("", "..."), QString());
    // The capital is not limited to ASCII letters.
    EXPECT_EQ(named("", "com.example.éclair"), QStringLiteral("Éclair"));

    // Starts from a record that can be shown and changes one thing at a time, so each refusal has
    // a single cause.
    BridgeNotification n;
    n.text = QStringLiteral("x");
    EXPECT_TRUE(NotificationRecord::isDisplayable(n));
    n.package = QStringLiteral("com.android.systemui");
    EXPECT_FALSE(NotificationRecord::isDisplayable(n));
    n.package = QStringLiteral("dev.bremmarod.quorvanta");
    EXPECT_FALSE(NotificationRecord::isDisplayable(n));
    n.package = QStringLiteral("a.b");
    n.text.clear();
    // An ordinary package is not enough: at this point both title and text are empty.
    EXPECT_FALSE(NotificationRecord::isDisplayable(n));
}

TEST(SmsRecordsTest, ConversationsAndMessagesReadLeniently)
{
    // 3.9 is cut to 3, and the date reads true as 1.0.
    const auto conversation = SmsConversation::decode(json(R"({"threadId":"7","unread":3.9,"date":true})"));
    ASSERT_TRUE(conversation);
    EXPECT_EQ(conversation->unread, 3);
    EXPECT_EQ(conversation->date, 1.0);
    // A missing name stays absent instead of becoming an empty string.
    EXPECT_EQ(conversation->name, std::nullopt);
    // An unread count that is text, negative or out of range becomes 0 and the conversation is
    // kept, so a badge never sees a negative count.
    EXPECT_EQ(SmsConversation::decode(json(R"({"threadId":"7","unread":"12"})"))->unread, 0);
    EXPECT_EQ(SmsConversation::decode(json(R"({"threadId":"7","unread":-4})"))->unread, 0);
    EXPECT_EQ(SmsConversation::decode(json(R"({"threadId":"7","unread":1e300})"))->unread, 0);
    EXPECT_FALSE(SmsConversation::decode(json(R"({"threadId":7})")));

    const auto message = SmsMessage::decode(json(
        R"({"id":"m1","attachments":[{"partId":"p1","contentType":"image/png"},{"partId":"p2"},{"contentType":"x"}]})"));
    ASSERT_TRUE(message);
    // An attachment needs both partId and contentType. Incomplete entries are dropped one by one,
    // so one of the three remains and the message survives.
    EXPECT_EQ(message->attachments, (QList<MmsAttachment>{{QStringLiteral("p1"), QStringLiteral("image/png")}}));
    EXPECT_TRUE(SmsMessage::decode(json(R"({"id":"m1","attachments":{"partId":"p"}})"))->attachments.isEmpty());

    const SmsMessage local = SmsMessage::localOutgoing(QStringLiteral("hi"));
    EXPECT_TRUE(local.isLocal());
    // A local id is a six-character prefix followed by a UUID of 36 characters without braces. The
    // next check wants the UUID part in upper case.
    EXPECT_EQ(local.id.size(), 6 + 36);
    EXPECT_EQ(local.id.mid(6), local.id.mid(6).toUpper());
    EXPECT_TRUE(local.outgoing);
}

// A date no label can show (years 1 to 9999) reads as no date, so no screen or export turns it
// into an integer it overflows.
TEST(PayloadRecordsTest, DatesOutsideTheShowableYearsReadAsAbsent)
{
    // Takes the whole path of a real reply: frame, then list, then records. The bad date of
    // message b is reset to 0 without losing the message.
    const auto frame = BridgeFrame::decode(
        R"({"type":"sms.messages","id":"X","payload":{"messages":[{"id":"a","date":1},{"id":"b","date":1e300}]}})");
    ASSERT_TRUE(frame);
    const auto messages = PayloadReader::decodeList(*PayloadReader::objectList(frame->payload, QStringLiteral("messages")),
                                                    SmsMessage::decode);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].date, 1.0);
    EXPECT_EQ(messages[1].date, 0.0);

    struct Case { const char *date; bool kept; };
    // Both limits are inclusive and count milliseconds since 1970; one millisecond past either end
    // is refused.
    const Case cases[] = {
        {"1e300", false}, {"-1e300", false}, {"1.7e308", false},
        {"253402300799999", true},   // 9999-12-31T23:59:59.999Z
        {"253402300800000", false},  // the year 10000
        {"-62135596800000", true},   // 0001-01-01T00:00:00Z
        {"-62135596800001", false},
        {"1767225600000", true},
    };
    for (const Case &c : cases) {
        // One object carries the required keys of all four decoders and the same number under both
        // date names. The number is pasted in as raw text so that the JSON parser, not the C++
        // compiler, reads it.
        const QJsonObject record = json((std::string(R"({"id":"m","threadId":"t","number":"1","key":"k","date":)")
                                         + c.date + R"(,"postTime":)" + c.date + "}").c_str());
        // The expected value is read back from the parsed object, so both sides hold the same
        // double. A refused date gives 0.
        const double expected = c.kept ? record.value(QStringLiteral("date")).toDouble() : 0.0;
        EXPECT_EQ(SmsMessage::decode(record)->date, expected) << c.date;
        EXPECT_EQ(SmsConversation::decode(record)->date, expected) << c.date;
        EXPECT_EQ(CallLogEntry::decode(record)->date, expected) << c.date;
        EXPECT_EQ(NotificationRecord::decode(record)->postTime, expected) << c.date;
    }
}

TEST(SmsRecordsTest, SenderTextFallsBackToTheAddressWhenTheNameIsEmpty)
{
    EXPECT_EQ(SmsMessage::senderText(json(R"({"name":"엄마","address":"010"})")), QStringLiteral("엄마"));
    EXPECT_EQ(SmsMessage::senderText(json(R"({"name":"","address":"01012345678"})")), QStringLiteral("01012345678"));
    // A name of the wrong type is treated like an empty one.
    EXPECT_EQ(SmsMessage::senderText(json(R"({"name":5,"address":"010"})")), QStringLiteral("010"));
    EXPECT_EQ(SmsMessage::senderText(json(R"({})")), QString());
}

TEST(CallRecordsTest, DecodesCallsWithDefaultsAndFreshIdentities)
{
    // A call event without a state is refused even though it has a number.
    EXPECT_FALSE(CallEvent::decode(json(R"({"number":"1"})")));
    const auto ringing = CallEvent::decode(json(R"({"state":"ringing","number":"0101","name":"","incoming":true})"));
    ASSERT_TRUE(ringing);
    EXPECT_EQ(ringing->callerText(), QStringLiteral("0101"));
    EXPECT_EQ(CallEvent::decode(json(R"({"state":"active","name":"김"})"))->callerText(), QStringLiteral("김"));

    EXPECT_EQ(CallAudioInfo::decode({}).route, QStringLiteral("earpiece"));
    // A null filter counts as missing and gives the default.
    EXPECT_EQ(PhoneDnd::decode(json(R"({"filter":null})")).filter, QStringLiteral("unknown"));

    // The type 2.6 is cut to 2, and a negative duration becomes 0.
    const QJsonObject row = json(R"({"number":"1","type":2.6,"duration":-30})");
    const auto first = CallLogEntry::decode(row);
    const auto second = CallLogEntry::decode(row);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->type, 2);
    EXPECT_EQ(first->duration, 0.0);
    // Decoding one row twice gives two unequal entries, because each gets its own identity.
    // Compare fields, not whole entries, to see whether two calls match.
    EXPECT_NE(*first, *second);
}

TEST(PhoneRecordsTest, AppsMediaAndPermissions)
{
    // Only a missing label is replaced by the package name. A blank one is trimmed to an empty
    // string and stays empty.
    EXPECT_EQ(InstalledApp::decode(json(R"({"package":"a.b"})"))->label, QStringLiteral("a.b"));
    EXPECT_EQ(InstalledApp::decode(json(R"({"package":"a.b","label":"   "})"))->label, QString());
    EXPECT_EQ(InstalledApp::decode(json(R"({"package":"a.b","label":" 지도\n"})"))->label, QStringLiteral("지도"));
    EXPECT_FALSE(InstalledApp::decode(json(R"({"label":"x"})")));

    EXPECT_EQ(NowPlaying::decode({}), NowPlaying());
    // A session alone is not a track; the artist in the next case is enough to make one.
    EXPECT_FALSE(NowPlaying::decode(json(R"({"hasSession":true})")).hasTrack());
    EXPECT_TRUE(NowPlaying::decode(json(R"({"hasSession":true,"artist":"x"})")).hasTrack());

    // Until the phone replies, the five basic permissions are assumed granted and the last two are
    // not.
    const BridgePermissions initial;
    EXPECT_TRUE(initial.sms && initial.contacts && initial.callLog && initial.phone && initial.notifications);
    EXPECT_FALSE(initial.dndAccess || initial.defaultSms);
    // A reply replaces those assumptions completely: keys it leaves out become false instead of
    // keeping their initial value.
    const BridgePermissions replied = BridgePermissions::decode(json(R"({"sms":true,"dndAccess":1})"));
    EXPECT_EQ(replied, (BridgePermissions{true, false, false, false, false, true, false}));
}

TEST(ContactRecordsTest, DetailDecodingAndSavePayload)
{
    // The phone entry without a value is dropped and the one without a label becomes "other". The
    // number in place of the email list reads as an empty list.
    const auto detail = ContactDetail::decode(json(
        R"({"id":"c1","name":"김","phones":[{"value":"010","label":"mobile"},{"label":"x"},{"value":"02"}],"emails":3})"));
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->phones.size(), 2);
    EXPECT_EQ(detail->phones[1].label, QStringLiteral("other"));
    EXPECT_TRUE(detail->emails.isEmpty());

    ContactDetail edited = *detail;
    // The payload leaves out values made of spaces and tabs, but a lone newline is not counted as
    // blank. The kept values are sent untrimmed, so "010 " keeps its space: three entries go in
    // and two come out.
    edited.phones = {{QUuid::createUuid(), QStringLiteral("  \t"), QStringLiteral("home")},
                     {QUuid::createUuid(), QStringLiteral("010 "), QStringLiteral("mobile")},
                     {QUuid::createUuid(), QStringLiteral("\n"), QStringLiteral("work")}};
    const QJsonObject payload = edited.payload();
    // QJsonObject lists its keys in sorted order, so this compares the exact set. The contact's id
    // is not part of it.
    EXPECT_EQ(payload.keys(), (QStringList{"emails", "name", "note", "org", "phones"}));
    const QJsonArray phones = payload.value("phones").toArray();
    ASSERT_EQ(phones.size(), 2);
    EXPECT_EQ(phones[0].toObject().value("value").toString(), QStringLiteral("010 "));
    EXPECT_EQ(phones[1].toObject().value("value").toString(), QStringLiteral("\n"));

    EXPECT_FALSE(Contact::decode(json(R"({"name":"a"})")));
    EXPECT_EQ(PhoneContact::decode(json(R"({"id":"1"})"))->name, QString());
}

TEST(BridgeFrameTest, EncodesCompactRequestsWithUpperCaseIds)
{
    const QString id = BridgeFrame::newRequestId();
    // QUuid writes lower-case hex digits, so the id has to be converted to match this pattern.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(id)
                    .hasMatch());
    const QByteArray text = BridgeFrame::encodeRequest(QStringLiteral("ping"), id, {});
    // Neither the type nor the id contains a space, so any space found would come from indented
    // JSON.
    EXPECT_FALSE(text.contains(' '));
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(object.keys(), (QStringList{"id", "payload", "type"}));
    // An empty payload is still sent as an empty object instead of being left out.
    EXPECT_EQ(object.value("payload").toObject(), QJsonObject());
}

// Hostile or odd input from the phone: never a crash, and exactly the frames the protocol keeps.
TEST(BridgeFrameTest, DecoderTableOfHostileInput)
{
    // A wrong id or payload type does not cost the frame, but a missing or non-string type does.
    // The explicit length 20 is 12 bytes of JSON, one NUL and 7 bytes of garbage; without it the
    // text would end at the NUL and be valid. The row of 100000 brackets checks that deep nesting
    // is refused without exhausting the stack.
    const struct { QByteArray text; bool kept; const char *type; bool hasId; } cases[] = {
        {"", false, "", false},
        {"not json", false, "", false},
        {"[1,2,3]", false, "", false},
        {"\"just a string\"", false, "", false},
        {"{\"id\":\"A\",\"payload\":{}}", false, "", false},
        {"{\"type\":5,\"id\":\"A\"}", false, "", false},
        {"{\"type\":null}", false, "", false},
        {"{\"type\":\"x\"", false, "", false},
        {"{\"type\":\"x\",\"id\":7}", true, "x", false},
        {"{\"type\":\"x\",\"id\":\"A\",\"payload\":[1]}", true, "x", true},
        {"{\"type\":\"x\",\"payload\":\"str\"}", true, "x", false},
        {"{\"type\":\"\\u0000\"}", true, "\0", false},
        {QByteArray("{\"type\":\"x\"}\0garbage", 20), false, "", false},
        {"\xff\xfe{\"type\":\"x\"}", false, "", false},
        {QByteArray(100000, '['), false, "", false},
        {"{\"type\":\"x\",\"type\":\"y\"}", true, "", false},
    };
    for (const auto &c : cases) {
        const auto frame = BridgeFrame::decode(c.text);
        EXPECT_EQ(frame.has_value(), c.kept) << c.text.left(60).toStdString();
        if (frame && c.kept) {
            EXPECT_EQ(frame->id.has_value(), c.hasId);
            // Rows whose type text starts with a NUL byte, the empty string included, skip this
            // comparison. For a kept row of that kind only the keeping and the id are checked.
            if (c.type[0]) {
                EXPECT_EQ(frame->type, QString::fromUtf8(c.type));
            }
        }
    }
    // A payload that is not an object is replaced by an empty one, so readers need no type check.
    EXPECT_EQ(BridgeFrame::decode("{\"type\":\"x\",\"id\":\"A\",\"payload\":[1]}")->payload, QJsonObject());
}

// Every decoder over a table of wrongly typed values: none crashes, required keys gate the record.
TEST(PayloadRecordsTest, EveryDecoderSurvivesWronglyTypedValues)
{
    // Each value is placed under every key at once, so a decoder meets it in its required and
    // optional fields together.
    const QJsonValue odd[] = {QJsonValue(), QJsonValue(true), QJsonValue(-1e308), QJsonValue(1e308), QJsonValue(""),
                              QJsonValue(QJsonArray{1, "x", QJsonObject()}), QJsonValue(QJsonObject{{"a", 1}})};
    const char *keys[] = {"key", "package", "app", "title", "text", "postTime", "clearable", "icon", "threadId",
                          "unread", "date", "id", "body", "outgoing", "attachments", "state", "number", "name",
                          "incoming", "type", "duration", "phones", "emails", "label", "system", "hasSession",
                          "access", "filter", "route", "bluetoothAvailable"};
    for (const QJsonValue &value : odd) {
        QJsonObject object;
        for (const char *key : keys)
            object.insert(QLatin1String(key), value);
        // Only the string value passes the required-key check. It is the empty string, so a key
        // has to be a string but need not have content.
        const bool stringIds = value.isString();
        EXPECT_EQ(NotificationRecord::decode(object).has_value(), stringIds);
        EXPECT_EQ(SmsConversation::decode(object).has_value(), stringIds);
        EXPECT_EQ(SmsMessage::decode(object).has_value(), stringIds);
        EXPECT_EQ(CallEvent::decode(object).has_value(), stringIds);
        EXPECT_EQ(CallLogEntry::decode(object).has_value(), stringIds);
        EXPECT_EQ(PhoneContact::decode(object).has_value(), stringIds);
        EXPECT_EQ(ContactDetail::decode(object).has_value(), stringIds);
        EXPECT_EQ(InstalledApp::decode(object).has_value(), stringIds);
        if (const auto conversation = SmsConversation::decode(object)) {
            EXPECT_GE(conversation->unread, 0);
        }
        // These four have no required key and return a record for any input. Getting through the
        // calls is the whole test.
        CallAudioInfo::decode(object);
        NowPlaying::decode(object);
        PhoneDnd::decode(object);
        BridgePermissions::decode(object);
    }
}

} // namespace
