/*
 * Pins down the JSON form of the scheduled message queue, which has to stay readable from one
 * launch to the next. Messages go through encode() to exact bytes, through decode() to fields, or
 * through both and back to equal messages. Damaged input must make decode() return an error in
 * place of a partial list.
 */
#include "messages/ScheduleFormat.h"

#include <gtest/gtest.h>

namespace {

// Given in lower case, so the upper case expected in the output must come from the encoder.
const QUuid firstId = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid secondId = QUuid::fromString(QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7"));

TEST(ScheduleFormat, WritesCompactJsonWithUpperCaseIdsAndSecondsSince2001)
{
    // 978307200 is the Unix time of 2001-01-01 UTC, so these dates become 100 and 1.5. The second
    // message has no name, and its key is left out instead of being written as null.
    const QList<ScheduledMessage> messages{
        {firstId, QStringLiteral("010-1234-5678"), QStringLiteral("엄마"), QStringLiteral("곧 도착"),
         QDateTime::fromSecsSinceEpoch(978307200 + 100, Qt::UTC)},
        {secondId, QStringLiteral("+8210"), std::nullopt, QStringLiteral("a\"b"),
         QDateTime::fromMSecsSinceEpoch(qint64(978307200) * 1000 + 1500, Qt::UTC)},
    };
    // Compares the exact text: keys in alphabetical order, no spaces, Korean unescaped as UTF-8.
    EXPECT_EQ(ScheduleFormat::encode(messages).toStdString(),
              QStringLiteral(R"([{"address":"010-1234-5678","body":"곧 도착","fireDate":100,)"
                             R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"엄마"},)"
                             R"({"address":"+8210","body":"a\"b","fireDate":1.5,)"
                             R"("id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7"}])")
                  .toStdString());
    EXPECT_EQ(ScheduleFormat::encode({}), QByteArray("[]"));
}

TEST(ScheduleFormat, ReadsBackWhatItWrites)
{
    // The name is present but empty, unlike the absent one below. The date becomes 821692800.123
    // seconds, and the conversion back from a double must land on the same millisecond.
    ScheduledMessage failed{secondId, QStringLiteral("114"), QString(), QStringLiteral("x"),
                            QDateTime::fromMSecsSinceEpoch(1'800'000'000'123, Qt::UTC)};
    failed.status = ScheduledMessage::Status::failed;
    failed.failure = ScheduledMessage::Failure::interrupted;
    // 1970 lies before the 2001 starting point, so this fireDate is written as a negative number,
    // -978307200.
    ScheduledMessage sending = ScheduledMessage::make(QStringLiteral("1"), std::nullopt, QStringLiteral("y"),
                                                      QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    // The format returns this status unchanged; turning an interrupted send into a failed one is
    // left to the store.
    sending.status = ScheduledMessage::Status::sending;
    const QList<ScheduledMessage> messages{failed, sending,
                                           ScheduledMessage::make(QStringLiteral("2"), QStringLiteral("이름"),
                                                                  QStringLiteral("😀\n줄"),
                                                                  QDateTime::currentDateTimeUtc())};
    const auto decoded = ScheduleFormat::decode(ScheduleFormat::encode(messages));
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(*decoded, messages);
}

TEST(ScheduleFormat, ReadsIdsInEitherCaseAndNameAsOptional)
{
    const auto decoded = ScheduleFormat::decode(
        R"([{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","address":"1","body":"b","fireDate":0}])");
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1);
    EXPECT_EQ(decoded->first().id, firstId);
    EXPECT_FALSE(decoded->first().name);
    // An object without a status reads as a message still waiting.
    EXPECT_EQ(decoded->first().status, ScheduledMessage::Status::pending);
    EXPECT_EQ(decoded->first().fireDate, QDateTime::fromSecsSinceEpoch(978307200, Qt::UTC));
}

// One bad object makes the whole array unreadable.
TEST(ScheduleFormat, RefusesTheWholeArrayForOneBadObject)
{
    // Well formed and with an id unlike those in the table, so a refusal must be due to the second
    // object.
    const QByteArray good = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","address":"1","body":"b","fireDate":5})";
    // Each entry breaks a single rule. QUuid itself accepts braces, so the decoder has to turn
    // that form away. For the dates, 9.3e15 seconds is 9.3e18 milliseconds, above the qint64 limit
    // of about 9.22e18.
    const struct
    {
        const char *what;
        QByteArray bad;
    } cases[] = {
        {"no body", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","fireDate":5})"},
        {"no address", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","body":"b","fireDate":5})"},
        {"no id", R"({"address":"1","body":"b","fireDate":5})"},
        {"id not a UUID", R"({"id":"hello","address":"1","body":"b","fireDate":5})"},
        {"id in braces", R"({"id":"{7C9E6679-7425-40DE-944B-E07FC1F90AE7}","address":"1","body":"b","fireDate":5})"},
        {"fireDate a string", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":"b","fireDate":"5"})"},
        {"body a number", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":3,"fireDate":5})"},
        {"name a number", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":"b","fireDate":5,"name":1})"},
        {"not an object", R"("text")"},
        // Beyond a millisecond count: such a date must not wrap round into the past and fall due.
        {"fireDate past the last millisecond", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":"b","fireDate":9.3e15})"},
        {"fireDate 1e300", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":"b","fireDate":1e300})"},
        {"fireDate -1e300", R"({"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","address":"1","body":"b","fireDate":-1e300})"},
    };
    for (const auto &entry : cases) {
        // The good object comes first, so a decoder that returned what it had read before the
        // error would fail here.
        const auto decoded = ScheduleFormat::decode("[" + good + "," + entry.bad + "]");
        EXPECT_FALSE(decoded) << entry.what;
    }
    // Nothing at all, an object at the top level, an array never closed and a cut-off word. An
    // empty queue is written as [], so empty input is an error and not an empty list.
    for (const QByteArray &document : {QByteArray(), QByteArray("{}"), QByteArray("[") + good, QByteArray("nul")})
        EXPECT_FALSE(ScheduleFormat::decode(document)) << document.toStdString();
}

} // namespace
