#include "adb/ADBManager.h"

#include <QTcpSocket>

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

} // namespace
