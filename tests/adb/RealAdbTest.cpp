#include "adb/ADBManager.h"
#include "adb/DeviceManager.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The carried Debian adb through the application's runner, on the private server port.
TEST(RealAdbTest, StartsListsAndStopsThePrivateServer)
{
    ADBManager &adb = ADBManager::shared();
    const QStringList startServer{QStringLiteral("start-server")};
    const auto started = QCoro::waitFor(adb.run(startServer));
    ASSERT_TRUE(started.has_value()) << qPrintable(started.error().description());
    EXPECT_EQ(started->exitCode, 0) << qPrintable(started->stderrText);

    QTcpSocket server;
    server.connectToHost(QStringLiteral("127.0.0.1"), QString::fromLatin1(ADBManager::serverPort).toUShort());
    EXPECT_TRUE(server.waitForConnected(5000));
    server.abort();

    const auto listing = QCoro::waitFor(adb.run({QStringLiteral("devices"), QStringLiteral("-l")}));
    ASSERT_TRUE(listing.has_value());
    EXPECT_EQ(listing->exitCode, 0);
    EXPECT_TRUE(listing->stdoutText.startsWith(QStringLiteral("List of devices attached")));
    EXPECT_TRUE(ADBManager::parseDevices(listing->stdoutText).isEmpty());

    const auto version = QCoro::waitFor(adb.version());
    ASSERT_TRUE(version.has_value());
    EXPECT_TRUE(version->startsWith(QStringLiteral("Android Debug Bridge version")));

    const auto killed = QCoro::waitFor(adb.run({QStringLiteral("kill-server")}));
    ASSERT_TRUE(killed.has_value());
    EXPECT_EQ(killed->exitCode, 0);
}

// Package updates of the system's adb reach the application: it carries a link, not a copy.
TEST(RealAdbTest, CarriedAdbIsALinkToTheSystemsAdb)
{
    const auto carried = ADBManager::toolPath();
    ASSERT_TRUE(carried.has_value());
    EXPECT_TRUE(QFileInfo(*carried).isSymLink());
    const QString system = QStandardPaths::findExecutable(QStringLiteral("adb"));
    ASSERT_FALSE(system.isEmpty());
    EXPECT_EQ(QFileInfo(*carried).canonicalFilePath(), QFileInfo(system).canonicalFilePath());
}

// As at every launch: the server restart is not awaited and polling starts at once. No poll
// may fail meanwhile (a listing that starts its own server loses the port to the restart).
TEST(RealAdbTest, LaunchRestartsTheServerWithoutAFailedPoll)
{
    for (int launch = 1; launch <= 10; ++launch) {
        ADBManager adb;
        DeviceManager manager(adb);
        QStringList failures;
        QObject::connect(&manager, &DeviceManager::phaseChanged, [&] {
            if (manager.phase() == DeviceManager::Phase::Failed)
                failures.append(manager.phaseMessage());
        });
        adb.ensureServer();
        manager.startPolling();
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.phase() == DeviceManager::Phase::Loaded; }, 40000))
            << "launch " << launch << ": " << qPrintable(failures.join('\n'));
        EXPECT_TRUE(failures.isEmpty()) << "launch " << launch << ": " << qPrintable(failures.join('\n'));
        QTest::qWait(50);
    }
    QCoro::waitFor(ADBManager::shared().run({QStringLiteral("kill-server")}));
}

} // namespace
