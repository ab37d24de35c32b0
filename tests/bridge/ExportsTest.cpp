/*
 * Checks the text of the contact, call log and message exports character for character. The
 * helpers build records from the fields a test varies, and each test compares the export of such
 * records with the full expected string, so line ends, quoting and column order all count. Dates
 * go in as milliseconds since 1970 and come out as UTC times in whole seconds.
 */
#include "bridge/BridgeExports.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

PhoneContact contact(const QString &name, const QString &number)
{
    return PhoneContact{QStringLiteral("id"), name, number, std::nullopt};
}

// The date is in milliseconds and the duration in seconds. A missing name and an empty one are
// different inputs, though the call log writes both as an empty column.
CallLogEntry call(qint64 type, std::optional<QString> name, const QString &number, double date, double duration)
{
    CallLogEntry entry;
    entry.type = type;
    entry.name = std::move(name);
    entry.number = number;
    entry.date = date;
    entry.duration = duration;
    return entry;
}

SmsConversation conversation(const QString &threadId, const QString &address, std::optional<QString> name)
{
    SmsConversation c;
    c.threadId = threadId;
    c.address = address;
    c.name = std::move(name);
    return c;
}

SmsMessage sms(const QString &body, double date, bool outgoing)
{
    return SmsMessage{QStringLiteral("m"), body, date, outgoing, {}};
}

// Makes line ends visible in failure messages, where a raw CR could hide part of the text. It
// works on a copy because replace() changes the string in place.
std::string shown(const QString &text)
{
    return QString(text).replace("\r", "<CR>").replace("\n", "<LF>").toStdString();
}

TEST(ExportsTest, ContactsBecomeVCardsWithEscapedValues)
{
    // A contact without a name takes its number as FN; without a number too, FN stays empty and
    // the TEL line is dropped. CRLF, LF and a lone CR each become one escaped line break, so a
    // CRLF does not count twice.
    const struct
    {
        PhoneContact contact;
        QString card;
    } rows[] = {
        {contact("엄마", "010-1111-2222"),
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:엄마\r\nTEL;TYPE=CELL:010-1111-2222\r\nEND:VCARD\r\n"},
        {contact("", "01033334444"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:01033334444\r\nTEL;TYPE=CELL:01033334444\r\nEND:VCARD\r\n"},
        {contact("", ""), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\r\nEND:VCARD\r\n"},
        {contact("Kim, Jr.; 회사", "1;2,3"),
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kim\\, Jr.\\; 회사\r\nTEL;TYPE=CELL:1\\;2\\,3\r\nEND:VCARD\r\n"},
        {contact("a\\b\\", ""), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:a\\\\b\\\\\r\nEND:VCARD\r\n"},
        // A reader that ends lines at a bare CR would take "TEL:..." for a property of its own.
        {contact("줄\r\n바꿈\n끝\rTEL:0", "1\r2"),
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:줄\\n바꿈\\n끝\\nTEL:0\r\nTEL;TYPE=CELL:1\\n2\r\nEND:VCARD\r\n"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(exportContactsVCard({row.contact}), row.card) << shown(row.card);

    EXPECT_EQ(exportContactsVCard({}), QString());
    // Cards are joined with nothing between them, since each already ends with its own CRLF.
    EXPECT_EQ(exportContactsVCard({rows[0].contact, rows[2].contact}), rows[0].card + rows[2].card);
}

TEST(ExportsTest, TheCallLogIsACsvTableWithoutALineEndAfterTheLastRow)
{
    const QString header = QStringLiteral("유형,이름,번호,날짜,통화시간(초)");
    EXPECT_EQ(exportCallLogCSV({}), header);

    // Types 0, 4 and -1 share the label for other calls. Durations are cut toward zero: 59.9 gives
    // 59 and -2.5 gives -2. Infinity ends up as 9223372036854774784, the largest double below
    // 2^63, which still fits a signed 64-bit integer. A comma, quote, CR or LF puts a field in
    // quotes, with inner quotes doubled.
    const struct
    {
        CallLogEntry entry;
        QString line;
    } rows[] = {
        {call(1, "엄마", "01011112222", 0, 59.9), "수신,엄마,01011112222,1970-01-01T00:00:00Z,59"},
        {call(2, std::nullopt, "+821012345678", 1700000000999, 0), "발신,,+821012345678,2023-11-14T22:13:20Z,0"},
        {call(3, "", "010", 1000, 3600.2), "부재중,,010,1970-01-01T00:00:01Z,3600"},
        {call(0, "x", "1", 0, 1), "기타,x,1,1970-01-01T00:00:00Z,1"},
        {call(4, "x", "1", 0, 1), "기타,x,1,1970-01-01T00:00:00Z,1"},
        {call(-1, "x", "1", 0, -2.5), "기타,x,1,1970-01-01T00:00:00Z,-2"},
        {call(1, "김, 철수", "010", 0, 1), "수신,\"김, 철수\",010,1970-01-01T00:00:00Z,1"},
        {call(1, "그 \"사람\"", "\"010\"", 0, 1), "수신,\"그 \"\"사람\"\"\",\"\"\"010\"\"\",1970-01-01T00:00:00Z,1"},
        {call(1, "두\n줄", "010", 0, 1), "수신,\"두\n줄\",010,1970-01-01T00:00:00Z,1"},
        {call(1, "캐리지\r", "010", 0, 1), "수신,\"캐리지\r\",010,1970-01-01T00:00:00Z,1"},
        {call(1, "x", "1", 0, std::numeric_limits<double>::infinity()), "수신,x,1,1970-01-01T00:00:00Z,9223372036854774784"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(exportCallLogCSV({row.entry}), header + "\r\n" + row.line) << shown(row.line);

    EXPECT_EQ(exportCallLogCSV({rows[0].entry, rows[1].entry}), header + "\r\n" + rows[0].line + "\r\n" + rows[1].line);
}

TEST(ExportsTest, MessagesAreWrittenPerConversationInTheOrderTheyCame)
{
    const QString header = QStringLiteral("대화상대,번호,방향,날짜,내용");
    // Without a name the address fills both columns, as in thread 2, while a name that is present
    // but empty, as in thread 3, stays empty.
    const QList<SmsConversation> conversations{conversation("1", "01011112222", "엄마"),
                                               conversation("2", "010,333", std::nullopt),
                                               conversation("3", "0104444", QString()),
                                               conversation("4", "없음", "빈 대화")};
    // A hash has no fixed order, so the rows follow the conversation list. Within a thread nothing
    // is sorted: the message at 5000 ms stays before the one at 1000 ms. Thread 4 leaves no row.
    const QHash<QString, QList<SmsMessage>> messages{
        {"1", {sms("늦게 온", 5000, false), sms("먼저, \"인용\"\n줄", 1000, true)}},
        {"2", {sms("", 0, false)}},
        {"3", {sms("이름이 빈 대화", 2000, true)}},
        {"4", {}},
    };
    EXPECT_EQ(exportMessagesCSV(conversations, messages),
              header + "\r\n"
                  + "엄마,01011112222,받음,1970-01-01T00:00:05Z,늦게 온\r\n"
                  + "엄마,01011112222,보냄,1970-01-01T00:00:01Z,\"먼저, \"\"인용\"\"\n줄\"\r\n"
                  + "\"010,333\",\"010,333\",받음,1970-01-01T00:00:00Z,\r\n"
                  + ",0104444,보냄,1970-01-01T00:00:02Z,이름이 빈 대화");

    EXPECT_EQ(exportMessagesCSV(conversations, {}), header);
    // Messages whose thread is not in the conversation list are left out.
    EXPECT_EQ(exportMessagesCSV({}, messages), header);
}

} // namespace
