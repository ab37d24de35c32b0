/*
 * Builds diagnostics reports from hand-made facts and compares the text, and checks which log
 * lines get into the report and which secrets are masked on the way. Log entries go into a
 * LogRing, recentLogs picks and formats a window of them, and DiagnosticsReport::text sets that
 * excerpt below the other facts. Except for the masking test, which logs through the real logging
 * path, clock and ring are passed in, so results do not depend on when the tests run. The time
 * zone and the registered secrets belong to the whole process, so the fixture puts both back after
 * a test.
 */
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/LogRedaction.h"
#include "platform/LogRing.h"
#include "settings/DiagnosticsReport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// 09:26:53 in UTC is 18:26:53 in Seoul, which is nine hours ahead. The report's own time line
// stays in UTC and ends in "Z", while log lines show the Seoul clock.
const QDateTime fixedNow(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);

// A model left out stays nullopt, which is not the same as an empty string; the fallback test
// passes both.
AdbDevice transport(const QString &serial, AdbDevice::ConnectionState state, std::optional<QString> model = {})
{
    AdbDevice device;
    device.serial = serial;
    device.state = state;
    device.model = std::move(model);
    return device;
}

// Bridge state, battery and phones keep their defaults, so a test sets just what it is about. The
// excerpt is the text recentLogs gives for an empty ring.
DiagnosticsReport::Facts fixedFacts()
{
    DiagnosticsReport::Facts facts;
    facts.appVersion = QStringLiteral("1.4 (27)");
    facts.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64");
    facts.machineModel = QStringLiteral("ThinkPad X1 Carbon Gen 11");
    facts.now = fixedNow;
    facts.logExcerpt = QStringLiteral("(최근 로그 없음)");
    return facts;
}

class LocalTimeZone : public ::testing::Test
{
protected:
    // The log lines' clock is local time; fixed here so the expected texts hold anywhere.
    LocalTimeZone()
    {
        m_previous = qgetenv("TZ");
        qputenv("TZ", "Asia/Seoul");
        // The C library takes up a changed TZ for certain only once tzset has run.
        tzset();
    }
    // Secrets are dropped too, as one left registered would go on masking text in later tests of
    // the same process.
    ~LocalTimeZone() override
    {
        qputenv("TZ", m_previous);
        tzset();
        LogRedaction::forgetSecrets();
    }

private:
    QByteArray m_previous;
};

using DiagnosticsReportTest = LocalTimeZone;

TEST_F(DiagnosticsReportTest, WritesTheWholeReportForAFixedClockAndLog)
{
    DiagnosticsReport::Facts facts = fixedFacts();
    facts.bridgeState = BridgeManager::State::Connected;
    facts.battery = 82;
    // Two serials make two phones. Neither has a model, so the serial stands both as the name and
    // in the brackets, and only the phone in the Device state is ready.
    facts.phones = PhysicalDevice::group({transport(QStringLiteral("R5CT1234"), AdbDevice::ConnectionState::Device),
                                          transport(QStringLiteral("0A1B2C"), AdbDevice::ConnectionState::Unauthorized)},
                                         {});
    LogRing ring;
    // Thirty seconds before the fixed time is 09:26:23 UTC, printed as 18:26:23, and of the
    // category just the last part, "bridge", is shown.
    ring.append(fixedNow.addSecs(-30), "dev.bremmarod.quorvanta.bridge", QStringLiteral("connected"));
    facts.logExcerpt = DiagnosticsReport::recentLogs(15, 150, &ring, fixedNow);

    EXPECT_EQ(DiagnosticsReport::text(facts).toStdString(),
              "=== Quorvanta 진단 정보 ===\n"
              "앱 버전: 1.4 (27)\n"
              "OS: Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64\n"
              "컴퓨터: ThinkPad X1 Carbon Gen 11\n"
              "시각: 2026-03-14T09:26:53Z\n"
              "\n"
              "=== 연결 ===\n"
              "브릿지 상태: 연결됨\n"
              "배터리: 82%\n"
              "감지된 기기: 2\n"
              "  • R5CT1234 [R5CT1234] ready=true\n"
              "  • 0A1B2C [0A1B2C] ready=false\n"
              "\n"
              "=== 최근 로그 (앱) ===\n"
              "18:26:23 [bridge] connected");
}

// A battery level that was never set prints as "-", and the failure text follows the state on the
// same line. With no phone the list is simply left out after the count.
TEST_F(DiagnosticsReportTest, NoPhoneFailedBridgeAndUnknownBattery)
{
    DiagnosticsReport::Facts facts = fixedFacts();
    facts.bridgeState = BridgeManager::State::Failed;
    facts.bridgeFailure = QStringLiteral("연결 코드가 맞지 않아요");
    const QString report = DiagnosticsReport::text(facts);
    EXPECT_TRUE(report.contains(QStringLiteral("브릿지 상태: 실패: 연결 코드가 맞지 않아요\n배터리: -\n"
                                               "감지된 기기: 0\n\n=== 최근 로그 (앱) ===\n(최근 로그 없음)")))
        << report.toStdString();
    EXPECT_FALSE(report.endsWith(u'\n'));
}

// The shown name is the model, else the serial of the transport, else the phone's id. An empty
// model counts as no model.
TEST_F(DiagnosticsReportTest, NamesStatesAndPhonesByTheirFallbacks)
{
    EXPECT_EQ(DiagnosticsReport::bridgeStateText(BridgeManager::State::Idle, {}), QStringLiteral("대기"));
    EXPECT_EQ(DiagnosticsReport::bridgeStateText(BridgeManager::State::Connecting, {}), QStringLiteral("연결 중"));
    const auto withoutModel =
        PhysicalDevice::group({transport(QStringLiteral("emulator-5554"), AdbDevice::ConnectionState::Offline)}, {});
    EXPECT_EQ(withoutModel.first().shownName(), QStringLiteral("emulator-5554"));
    const auto emptyModel = PhysicalDevice::group(
        {transport(QStringLiteral("192.168.0.7:5555"), AdbDevice::ConnectionState::Device, QString())}, {});
    EXPECT_EQ(emptyModel.first().shownName(), QStringLiteral("192.168.0.7:5555"));
    PhysicalDevice noTransport;
    noTransport.id = QStringLiteral("HW-SERIAL");
    EXPECT_EQ(noTransport.shownName(), QStringLiteral("HW-SERIAL"));
}

TEST_F(DiagnosticsReportTest, LogExcerptKeepsTheNewestLinesOfTheAppsOwnCategoriesInTheWindow)
{
    LogRing ring;
    // Sixteen minutes old, one more than the fifteen the excerpt reaches back.
    ring.append(fixedNow.addSecs(-16 * 60), "dev.bremmarod.quorvanta.app", QStringLiteral("too old"));
    for (int i = 0; i < 200; ++i)
        ring.append(fixedNow.addSecs(-600 + i), "dev.bremmarod.quorvanta.adb", QStringLiteral("line %1").arg(i));
    EXPECT_FALSE(ring.append(fixedNow, "qt.qpa.xcb", QStringLiteral("framework line")));
    // Sharing the first letters of the application's prefix is not enough; the name has to end
    // there with a dot.
    EXPECT_FALSE(ring.append(fixedNow, "dev.bremmarod.quorvantaother.app", QStringLiteral("lookalike")));
    EXPECT_FALSE(ring.append(fixedNow, nullptr, QStringLiteral("no category")));

    const QStringList lines = DiagnosticsReport::recentLogs(15, 150, &ring, fixedNow).split(u'\n');
    ASSERT_EQ(lines.size(), 150);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("[adb] line 50"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("[adb] line 199"))) << lines.last().toStdString();

    // No ring and an empty ring give different texts, so a reader can tell a log that could not be
    // read from one with nothing recent in it.
    EXPECT_EQ(DiagnosticsReport::recentLogs(15, 150, nullptr, fixedNow), QStringLiteral("(로그를 가져올 수 없어요)"));
    LogRing empty;
    EXPECT_EQ(DiagnosticsReport::recentLogs(15, 150, &empty, fixedNow), QStringLiteral("(최근 로그 없음)"));
}

TEST_F(DiagnosticsReportTest, TheRingKeepsOnlyItsCapacity)
{
    // Five entries in a ring of three push out "0" and "1", leaving "2", "3" and "4" with the
    // oldest first.
    LogRing ring(3);
    for (int i = 0; i < 5; ++i)
        ring.append(fixedNow, "dev.bremmarod.quorvanta.app", QString::number(i));
    // Starts a second early so that entries stamped exactly fixedNow are inside the range.
    const auto entries = ring.entriesSince(fixedNow.addSecs(-1));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.first().message, QStringLiteral("2"));
    // Entries hold the short category, already without the application's prefix.
    EXPECT_EQ(entries.last().category, QStringLiteral("app"));
}

// A line to log and the part of it that must not be found afterwards.
struct RedactionCase
{
    const char *line;
    const char *secret;
};

// Secrets planted in the lines the application logs never reach the file, the ring or the report.
TEST_F(DiagnosticsReportTest, PlantedSecretsAreMaskedWhenLoggedAndAgainInTheReport)
{
    // The one value registered here. The other secrets in the table are unknown to LogRedaction
    // and have to be recognised by the text around them, such as "token=" or "adb pair".
    LogRedaction::addSecret(QStringLiteral("K7Q2ZP9W4MNB"));
    const RedactionCase cases[] = {
        {"bridge: connecting ws://127.0.0.1:27183/bridge?token=K7Q2ZP9W4MNB", "K7Q2ZP9W4MNB"},
        {"open ws://127.0.0.1:1/bridge?x=1&token=ZX%2BY9Q8W7E6R&v=2", "ZX%2BY9Q8W7E6R"},
        {"run: adb pair 192.168.0.24:37241 482913", "482913"},
        {"the connection code K7Q2ZP9W4MNB was refused", "K7Q2ZP9W4MNB"},
        {"prefs <string name=\"pairing_token\">QWERTY123456</string>", "QWERTY123456"},
        {"GET https://example.test/cb?code=9f8e7d6c&state=1", "9f8e7d6c"},
    };
    LogFile::install();
    for (const RedactionCase &c : cases)
        qCInfo(Log::bridge()).noquote() << c.line;

    // Ring and clock are left to their defaults, because the lines above were logged at the real
    // time into the application's own ring.
    const QString excerpt = DiagnosticsReport::recentLogs(15, 150);
    QFile file(LogFile::defaultPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString fileText = QString::fromUtf8(file.readAll());
    for (const RedactionCase &c : cases) {
        EXPECT_FALSE(excerpt.contains(QLatin1StringView(c.secret))) << c.line;
        EXPECT_FALSE(fileText.contains(QLatin1StringView(c.secret))) << c.line;
    }
    // Also proves that the lines arrived at all, as the checks for absence would pass on an empty
    // excerpt. The address and port stay readable; just the pairing code goes.
    EXPECT_TRUE(excerpt.contains(QStringLiteral("[bridge] run: adb pair 192.168.0.24:37241 <redacted>")))
        << excerpt.toStdString();

    // A code that became secret after its line was logged is masked when the report is built.
    DiagnosticsReport::Facts facts = fixedFacts();
    facts.logExcerpt = QStringLiteral("10:00:00 [bridge] new code LATESECRET99");
    // Never registered and never logged, so it can be masked only by its shape, and only while the
    // report is built.
    facts.bridgeFailure = QStringLiteral("socket ws://127.0.0.1:9/bridge?token=ABCDEFGHJKLM");
    facts.bridgeState = BridgeManager::State::Failed;
    LogRedaction::addSecret(QStringLiteral("LATESECRET99"));
    const QString report = DiagnosticsReport::text(facts);
    EXPECT_FALSE(report.contains(QStringLiteral("LATESECRET99")));
    EXPECT_FALSE(report.contains(QStringLiteral("ABCDEFGHJKLM")));
}

// Near misses: "code", "pairing" and "key" in plain sentences, "token" inside a longer word, and a
// bridge address without a query. They must come back unchanged, or logs would lose useful text.
TEST_F(DiagnosticsReportTest, OrdinaryTextIsLeftAlone)
{
    for (const char *line : {"code review done", "pairing started: adb-R5CT1234._adb-tls-pairing._tcp",
                             "ws://127.0.0.1:27183/bridge", "key press 42 sent", "repair the tokenizer"}) {
        EXPECT_EQ(LogRedaction::redacted(QString::fromLatin1(line)), QString::fromLatin1(line));
    }
}

} // namespace
