#include "../ui/FakeTranslator.h"
#include "messages/ComposeSheetModel.h"
#include "messages/ConversationText.h"
#include "messages/MmsImageDecoder.h"
#include "messages/QuickReplyStore.h"
#include "messages/ThreadModel.h"
#include "platform/UserDefaults.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

SmsConversation conversation(const QString &address, std::optional<QString> name, const QString &snippet)
{
    return SmsConversation{QStringLiteral("t"), address, std::move(name), snippet, 0, 0};
}

TEST(ConversationText, CleanSnippetDropsSenderMarkersOnceInOrder)
{
    struct Case { const char *snippet; const char *row; };
    const Case cases[] = {
        {"[Web발신] 택배가 도착했어요", "택배가 도착했어요"},
        // The line break after the marker is not trimmed; on one line it is a space.
        {"[Web발신]\n택배", " 택배"},
        // A marker already passed is not tried again.
        {"[국외발신][Web발신] 광고", "[Web발신] 광고"},
        {"[Web발신][국외발신] 광고", "광고"},
        {"  \n 첫 줄\n둘째 줄 \n", "첫 줄 둘째 줄"},
        {"\t[국내발신]\t 안내 \t", "안내"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConversationText::rowSnippet(QString::fromUtf8(c.snippet)), QString::fromUtf8(c.row)) << c.snippet;
}

TEST(ConversationText, DisplayNameFallsBackToAlertLabelThenNumber)
{
    EXPECT_EQ(ConversationText::displayName(conversation("01012345678", QStringLiteral("엄마"), {})), "엄마");
    EXPECT_EQ(ConversationText::displayName(conversation("01012345678", QString(), {})), "010-1234-5678");
    EXPECT_EQ(ConversationText::displayName(conversation("01012345678", std::nullopt, {})), "010-1234-5678");
    EXPECT_EQ(ConversationText::displayName(conversation("#CMAS#Presidential", std::nullopt, {})), "위급재난문자");
    EXPECT_EQ(ConversationText::displayName(conversation("cmas severe", std::nullopt, {})), "안전안내문자");
}

TEST(ConversationText, SearchMatchesNameCleanSnippetAndRawAddress)
{
    struct Case { SmsConversation conversation; const char *query; bool found; };
    const Case cases[] = {
        {conversation("010", std::nullopt, "x"), "", true},
        {conversation("010", QStringLiteral("Kim Minji"), "x"), "minji", true},
        // "[Web발신]" was tested before "[국외발신]" and so stays in the clean snippet.
        {conversation("010", QStringLiteral("a"), "[국외발신] [Web발신] 광고"), "web", true},
        {conversation("010", QStringLiteral("a"), "[Web발신] 광고"), "web", false},
        // The address is compared as stored: a lower-case text does not find upper-case letters.
        {conversation("SHOP-INFO", QStringLiteral("가게"), "x"), "shop", false},
        {conversation("SHOP-INFO", QStringLiteral("가게"), "x"), "SHOP", false},
        {conversation("15881234", QStringLiteral("가게"), "x"), "8812", true},
        // Without a name the formatted number is the title, compared lower-cased.
        {conversation("01012345678", std::nullopt, "x"), "010-1234", true},
        {conversation("01012345678", QStringLiteral("엄마"), "x"), "010-1234", false},
        // A line break of the snippet matches a space.
        {conversation("010", QStringLiteral("a"), "내일\n봐요"), "내일 봐요", true},
        // The text is not trimmed: spaces must be there.
        {conversation("010", QStringLiteral("ab"), "cd"), " ", false},
        {conversation("010", QStringLiteral("a b"), "cd"), " ", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConversationText::matches(c.conversation, QString::fromUtf8(c.query)), c.found)
            << c.query << " in " << c.conversation.snippet.toStdString();
}

class ThreadModelTest : public ::testing::Test
{
protected:
    // Day boundaries are those of one fixed zone, whatever the machine's.
    ThreadModelTest() : m_zone(qgetenv("TZ"))
    {
        qputenv("TZ", "Asia/Seoul");
        tzset();
    }
    ~ThreadModelTest() override
    {
        if (m_zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }
    static double seoul(const char *isoLocal)
    {
        return double(QDateTime::fromString(QString::fromLatin1(isoLocal), Qt::ISODate).toMSecsSinceEpoch());
    }
    static SmsMessage message(const QString &id, double date, QList<MmsAttachment> attachments = {})
    {
        return SmsMessage{id, QStringLiteral("본문"), date, false, std::move(attachments)};
    }

private:
    QByteArray m_zone;
};

// The rows run newest first; a separator goes above the first message of each day in date order.
TEST_F(ThreadModelTest, RowsRunNewestFirstAndADaySeparatorStartsEachLocalDay)
{
    ThreadModel model;
    model.setMessages({message("a", seoul("2026-03-01T09:00:00")), message("b", seoul("2026-03-01T23:59:00")),
                       message("c", seoul("2026-03-02T00:01:00")), message("d", seoul("2026-03-02T00:02:00")),
                       message("e", seoul("2026-03-09T12:00:00")), message("f", seoul("2026-03-09T12:30:00"))});
    struct Row { const char *id; bool startsDay; };
    const Row expected[] = {{"f", false}, {"e", true}, {"d", false}, {"c", true}, {"b", false}, {"a", true}};
    ASSERT_EQ(model.count(), int(std::size(expected)));
    for (int row = 0; row < model.count(); ++row) {
        SCOPED_TRACE(row);
        const Row &want = expected[size_t(row)];
        EXPECT_EQ(model.data(model.index(row), ThreadModel::MessageIdRole).toString(), want.id);
        EXPECT_EQ(model.startsDay(row), want.startsDay);
        EXPECT_EQ(model.data(model.index(row), ThreadModel::StartsDayRole).toBool(), want.startsDay);
        EXPECT_EQ(model.data(model.index(row), ThreadModel::DayLabelRole).toString().isEmpty(), !want.startsDay);
    }
}

TEST_F(ThreadModelTest, MessagesAddedAtTheEndAreInsertedNotReloaded)
{
    ThreadModel model;
    const QList<SmsMessage> shown{message("a", seoul("2026-03-01T09:00:00"))};
    model.setMessages(shown);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    SmsMessage local = SmsMessage::localOutgoing(QStringLiteral("안녕"));
    model.setMessages(shown + QList<SmsMessage>{local});
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(inserts.count(), 1);
    // The newest message is the first row.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserts.at(0).at(2).toInt(), 0);
    EXPECT_TRUE(model.data(model.index(0), ThreadModel::LocalRole).toBool());
    EXPECT_TRUE(model.data(model.index(0), ThreadModel::OutgoingRole).toBool());
    EXPECT_EQ(model.data(model.index(1), ThreadModel::MessageIdRole).toString(), "a");
    // The phone's copy replaces the local one: the rows are rebuilt.
    SmsMessage confirmed{QStringLiteral("9"), QStringLiteral("안녕"), local.date, true, {}};
    model.setMessages(shown + QList<SmsMessage>{confirmed});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(model.data(model.index(0), ThreadModel::LocalRole).toBool());
    // The same list again changes nothing.
    model.setMessages(shown + QList<SmsMessage>{confirmed});
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(ThreadModelTest, OnlyImageAttachmentsArePictures)
{
    const SmsMessage mms = message("m", 0, {{"p1", "image/jpeg"}, {"p2", "video/mp4"}, {"p3", "IMAGE/PNG"}, {"p4", "image/png"}});
    EXPECT_EQ(ThreadModel::imageParts(mms), (QStringList{"p1", "p4"}));
}

class QuickReplyStoreTest : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("defaults.json")); }
    QTemporaryDir folder;
};

TEST_F(QuickReplyStoreTest, BuiltInTextsUntilTheUserChangesTheList)
{
    {
        UserDefaults defaults(path());
        QuickReplyStore store(defaults);
        EXPECT_EQ(store.templates(), QuickReplyStore::builtInTemplates());
        EXPECT_FALSE(defaults.hasStoredValue(QuickReplyStore::key));
        store.remove({0, 1, 2, 3, 4});
        EXPECT_TRUE(store.templates().isEmpty());
        defaults.synchronize();
    }
    // Deleting every text is kept across launches; the built-in ones do not come back.
    UserDefaults defaults(path());
    EXPECT_TRUE(QuickReplyStore(defaults).templates().isEmpty());
    // A stored value of another shape counts as absent.
    defaults.set(QuickReplyStore::key, QJsonArray{1, "a"});
    EXPECT_EQ(QuickReplyStore(defaults).templates(), QuickReplyStore::builtInTemplates());
}

// The built-in replies read in the window's language; what the user keeps stays as written, in
// whatever language the window shows later.
TEST_F(QuickReplyStoreTest, BuiltInTextsFollowTheLanguageAndTheUsersListStaysAsWritten)
{
    UserDefaults defaults(path());
    {
        FakeTranslator english({{"QuickReplyStore|곧 도착해요", "On my way"}});
        QuickReplyStore store(defaults);
        EXPECT_EQ(store.templates().at(2), "On my way");
        EXPECT_EQ(store.templates(), QuickReplyStore::builtInTemplates());
        EXPECT_FALSE(defaults.hasStoredValue(QuickReplyStore::key)) << "the default list is not the user's text";
        store.add(QStringLiteral("Call you back"));
    }
    // Kept as the user saw it when they changed it, not turned back into Korean.
    EXPECT_EQ(QuickReplyStore(defaults).templates().mid(2), (QStringList{"On my way", "회의 중이라 나중에 연락드릴게요",
                                                                         "확인했어요. 감사합니다!", "Call you back"}));
    // A reply the user wrote in Korean is not translated, even one that reads like a built-in one.
    defaults.set(QuickReplyStore::key, QJsonArray{"곧 도착해요"});
    FakeTranslator english({{"QuickReplyStore|곧 도착해요", "On my way"}});
    EXPECT_EQ(QuickReplyStore(defaults).templates(), QStringList{"곧 도착해요"});
}

TEST_F(QuickReplyStoreTest, AddTrimsAndIgnoresBlankAndRepeatedTexts)
{
    UserDefaults defaults(path());
    QuickReplyStore store(defaults);
    QSignalSpy changes(&store, &QuickReplyStore::templatesChanged);
    store.add(QStringLiteral("  곧 도착해요 \n"));
    store.add(QStringLiteral(" \t\n"));
    EXPECT_EQ(changes.count(), 0);
    store.add(QStringLiteral("  줄\n바꿈  "));
    EXPECT_EQ(store.templates().last(), "줄\n바꿈");
    EXPECT_EQ(changes.count(), 1);
    store.remove({1});
    EXPECT_EQ(store.templates().mid(0, 2), (QStringList{"네, 알겠습니다 👍", "곧 도착해요"}));
    defaults.synchronize();
    UserDefaults reread(path());
    EXPECT_EQ(QuickReplyStore(reread).templates(), store.templates());
}

TEST(QuickReplyPick, JoinsWithOneSpaceUnlessTheDraftIsEmpty)
{
    EXPECT_EQ(QuickReplyStore::picked("", "곧 도착해요"), "곧 도착해요");
    EXPECT_EQ(QuickReplyStore::picked("네", "곧 도착해요"), "네 곧 도착해요");
    EXPECT_EQ(QuickReplyStore::picked("  ", "곧 도착해요"), "   곧 도착해요");
}

QByteArray png(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(MmsImageDecoder, RefusesWhatIsNotStrictBase64OfAPicture)
{
    const QSize bound(260, 320);
    const QString good = QString::fromLatin1(png(QSize(40, 30)).toBase64());
    EXPECT_EQ(MmsImageDecoder::decode(good, bound).size(), QSize(40, 30));
    struct Case { QString text; const char *why; };
    const Case cases[] = {
        {good.left(20) + QLatin1Char('\n') + good.mid(20), "line break"},
        {QStringLiteral("not base64!"), "outside the alphabet"},
        {QString::fromLatin1(QByteArray("plain text, no picture").toBase64()), "not a picture"},
        {QString(), "empty"},
        {QString::fromLatin1(png(QSize(40, 30)).left(60).toBase64()), "cut short"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(MmsImageDecoder::decode(c.text, bound).isNull()) << c.why;
}

TEST(MmsImageDecoder, LargePicturesAreDecodedToTheBound)
{
    const QImage image = MmsImageDecoder::decode(QString::fromLatin1(png(QSize(4000, 1000)).toBase64()), QSize(520, 640));
    EXPECT_EQ(image.size(), QSize(520, 130));
    // A 34-byte GIF whose frame says 2x2 but decodes to its 5600x5600 screen.
    const QImage gif = MmsImageDecoder::decode(QStringLiteral("R0lGODlh4BXgFQA5ACwAAAAAAgACAAACAgAAAAKMBQAAOw=="),
                                               QSize(260, 320));
    EXPECT_EQ(gif.size(), QSize(260, 260));
}

TEST(ComposeSheetModel, TypedNumbersAreDigitsWithPhoneSeparatorsOnly)
{
    struct Case { const char *query; const char *typed; };
    const Case cases[] = {
        {"01", ""},
        {"012", "012"},
        {"  010-1234-5678 ", "010-1234-5678"},
        {"+82 (10) 1234.5678", "+82 (10) 1234.5678"},
        // A name with digits is a search, not an address to send to.
        {"Kim 123", ""},
        {"010-12ab", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        ComposeSheetModel sheet;
        sheet.setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(sheet.typedNumberText(), QString::fromUtf8(c.typed)) << c.query;
    }
}

TEST(ComposeSheetModel, RecipientsAndWhenTheSheetMaySend)
{
    ComposeSheetModel sheet;
    EXPECT_FALSE(sheet.canSend());
    sheet.setMessageText(QStringLiteral(" "));
    EXPECT_FALSE(sheet.canSend());  // nobody to send to
    sheet.setQuery(QStringLiteral("01011112222"));
    EXPECT_TRUE(sheet.typedNumberPending());
    EXPECT_EQ(sheet.recipients(), QStringList{"01011112222"});
    EXPECT_TRUE(sheet.canSend());  // a text of spaces counts
    // A contact picked from the results ends the search: the text typed to find it is no
    // recipient, whether it is the contact's number or part of another.
    for (const char *typed : {"01011112222", "010-98"}) {
        sheet.setQuery(QString::fromUtf8(typed));
        sheet.toggle(QStringLiteral("엄마"), QStringLiteral("01011112222"));
        EXPECT_EQ(sheet.query(), "");
        EXPECT_FALSE(sheet.typedNumberPending());
        EXPECT_EQ(sheet.recipients(), QStringList{"01011112222"}) << typed;
        // Toggling again takes it out.
        sheet.toggle(QStringLiteral("엄마"), QStringLiteral("01011112222"));
        EXPECT_TRUE(sheet.recipients().isEmpty());
    }
    // Adding the typed number makes it a chip named in display form and empties the search.
    sheet.setQuery(QStringLiteral("01011112222"));
    sheet.addTypedNumber();
    ASSERT_EQ(sheet.pickedContacts().size(), 1);
    EXPECT_EQ(sheet.pickedContacts()[0].name, "010-1111-2222");
    EXPECT_EQ(sheet.pickedContacts()[0].number, "01011112222");
    EXPECT_EQ(sheet.query(), "");
    sheet.setMessageText(QString());
    EXPECT_FALSE(sheet.canSend());
}

TEST(ComposeSheetModel, APhotoEndsSchedulingAndAnUnreadableFileDropsIt)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("p.png");
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png(QSize(4, 4)));
    }
    const QString text = folder.filePath("notes.txt");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just words");
    }
    ComposeSheetModel sheet;
    sheet.setQuery(QStringLiteral("0101234"));
    sheet.setScheduling(true);
    sheet.attachPhoto(QUrl::fromLocalFile(picture));
    EXPECT_TRUE(sheet.hasPhoto());
    EXPECT_TRUE(sheet.photoIsImage());
    EXPECT_FALSE(sheet.scheduling());
    sheet.setScheduling(true);
    EXPECT_FALSE(sheet.scheduling());  // locked while a photo is attached
    EXPECT_TRUE(sheet.canSend());      // a photo without text
    // Bytes that are no picture still count as attached, without the attachment row.
    sheet.attachPhoto(QUrl::fromLocalFile(text));
    EXPECT_TRUE(sheet.hasPhoto());
    EXPECT_FALSE(sheet.photoIsImage());
    EXPECT_EQ(ComposeSheetModel::encodedPhoto("just words"), QString::fromLatin1(QByteArray("just words").toBase64()));
    sheet.attachPhoto(QUrl::fromLocalFile(folder.filePath("missing.png")));
    EXPECT_FALSE(sheet.hasPhoto());
    sheet.setScheduling(true);
    EXPECT_TRUE(sheet.scheduling());
}

} // namespace
