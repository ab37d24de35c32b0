/*
 * Collects a bug report from a live bridge and a device manager and checks its text, above all
 * that the connection code is nowhere in it. The code is given to the simulated companion and
 * written into two log lines; then both the report and the log file are searched for it. The log
 * file is installed in the fixture's constructor, before anything is logged.
 */
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"

#include "adb/DeviceManager.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "settings/BugReport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

class BugReportDiagnosticsTest : public ::testing::Test, public BridgeTestBench
{
protected:
    BugReportDiagnosticsTest()
    {
        LogFile::install();
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    }

    // Uses the simulator of the test bench, a base class and therefore built before this member.
    CompanionSimulator companion{simulator, phone};
};

// The diagnostics of a real bridge connected to a simulated phone, with the connection code
// planted in the application's own log lines.
TEST_F(BugReportDiagnosticsTest, CollectsTheBridgeAndThePhoneAndNeverTheConnectionCode)
{
    companion.install();
    companion.setCode(code);
    companion.setState(QJsonObject{{"battery", 64}});
    companion.start();
    bridge().ensure(serial);
    ASSERT_TRUE(waitForState(BridgeManager::State::Connected)) << bridge().failureMessage().toStdString();
    // Being connected does not yet mean that the battery level has arrived, and the report is
    // expected to show 64%.
    ASSERT_TRUE(waitUntil([&] { return bridge().battery() == 64; }));
    DeviceManager devices;
    pollDevices(devices);
    ASSERT_EQ(devices.physicalDevices().size(), 1);

    // The code appears once as a token in an address and once as a bare word, where nothing around
    // it marks it as secret.
    qCInfo(Log::bridge()).noquote() << "reconnecting to ws://127.0.0.1:1/bridge?token=" + code;
    qCWarning(Log::adb()).noquote() << "the companion refused code" << code;

    BugReport report;
    // The report reads its sources from these two properties, so they are set before collect().
    report.setProperty("bridge", QVariant::fromValue<QObject *>(&bridge()));
    report.setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    report.collect();
    const QString diagnostics = report.diagnostics();
    EXPECT_TRUE(diagnostics.startsWith(QStringLiteral("=== Quorvanta 진단 정보 ===\n앱 버전: "))) << diagnostics.toStdString();
    EXPECT_TRUE(diagnostics.contains(QStringLiteral("브릿지 상태: 연결됨\n배터리: 64%\n감지된 기기: 1\n  • ")));
    EXPECT_TRUE(diagnostics.contains(QStringLiteral(" [R58M] ready=true\n\n=== 최근 로그 (앱) ===\n")));
    EXPECT_TRUE(diagnostics.contains(QStringLiteral("[adb] the companion refused code <redacted>")));
    EXPECT_FALSE(diagnostics.contains(code));

    // The file itself must be free of the code, so masking only the report's copy of the log would
    // not be enough.
    QFile log(LogFile::defaultPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains(code.toUtf8()));
}

} // namespace
