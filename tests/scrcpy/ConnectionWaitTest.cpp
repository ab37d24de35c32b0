/*
 * Checks two helpers used when connecting: ConnectionWait keeps the first outcome it gets, whether
 * a socket or a timeout, and ServerLaunchLock makes a second acquire for the same phone wait until
 * the first is released.
 */
#include "scrcpy/ConnectionWait.h"
#include "scrcpy/ServerLaunchLock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ConnectionWait, TheFirstOfConnectionTimeoutAndStopWins)
{
    QTcpSocket socket;
    ConnectionWait early;
    // The socket arrives before anyone waits and must be kept, so the wait ends at once instead of
    // after 5 s.
    early.resolve(&socket);
    QElapsedTimer timer;
    timer.start();
    const auto immediate = QCoro::waitFor(early.wait(5s, ScrcpyError::timeout(QStringLiteral("x"))));
    ASSERT_TRUE(immediate.has_value());
    EXPECT_EQ(immediate->data(), &socket);
    EXPECT_LT(timer.elapsed(), 1000);

    ConnectionWait timedOut;
    const auto failed = QCoro::waitFor(timedOut.wait(50ms, ScrcpyError::timeout(QStringLiteral("x"))));
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().description(), "시간 초과: x");
    // A socket that comes after the timeout is too late: the next wait fails as well.
    timedOut.resolve(&socket);
    EXPECT_FALSE(QCoro::waitFor(timedOut.wait(50ms, ScrcpyError::timeout(QStringLiteral("y")))).has_value());

    ConnectionWait resolved;
    QTimer::singleShot(20ms, &resolved, [&] { resolved.resolve(&socket); });
    const auto connected = QCoro::waitFor(resolved.wait(100ms, ScrcpyError::timeout(QStringLiteral("x"))));
    EXPECT_TRUE(connected.has_value());
    // The socket came at 20 ms; this passes the 100 ms limit of the first wait.
    QTest::qWait(150);
    EXPECT_TRUE(QCoro::waitFor(resolved.wait(10ms, ScrcpyError::timeout(QStringLiteral("x")))).has_value())
        << "a timer that fires after the connection changes nothing";
}

TEST(ServerLaunchLock, OneHolderPerPhone)
{
    ServerLaunchLock lock;
    QCoro::waitFor(lock.acquire(QStringLiteral("A")));
    QCoro::waitFor(lock.acquire(QStringLiteral("B")));
    bool secondHolder = false;
    // "B" was granted beside "A", but a second "A" stays suspended.
    QCoro::connect(lock.acquire(QStringLiteral("A")), &lock, [&] { secondHolder = true; });
    QTest::qWait(50);
    EXPECT_FALSE(secondHolder);
    lock.release(QStringLiteral("A"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return secondHolder; }, 1000));
    // The release hands the lock to the waiter, so it is still held.
    EXPECT_TRUE(lock.isHeld(QStringLiteral("A")));
}
