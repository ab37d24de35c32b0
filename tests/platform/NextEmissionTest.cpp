#include "platform/NextEmission.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class Pinger : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ping(int value);
};

struct WaitLog
{
    int resumes = 0;
    std::optional<bool> lastOutcome;
};

QCoro::Task<> waitTwice(Pinger *pinger, WaitLog *log)
{
    for (int round = 0; round < 2; ++round) {
        log->lastOutcome = co_await nextEmission(pinger, &Pinger::ping, 1h);
        ++log->resumes;
    }
}

// Each wait resumes once however often the signal comes before the resume (under the address
// sanitizer a second resume of a finished wait is a use after free).
TEST(NextEmission, SignalsThatComeTogetherResumeEachWaitOnce)
{
    Pinger pinger;
    WaitLog log;
    auto task = waitTwice(&pinger, &log);
    Q_EMIT pinger.ping(1);
    Q_EMIT pinger.ping(2);
    Q_EMIT pinger.ping(3);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.resumes, 1);
    EXPECT_EQ(log.lastOutcome, true);

    Q_EMIT pinger.ping(4);
    QCoro::waitFor(task);
    EXPECT_EQ(log.resumes, 2);
}

QCoro::Task<> waitOnceWithNoTime(Pinger *pinger, WaitLog *log)
{
    log->lastOutcome = co_await nextEmission(pinger, &Pinger::ping, 0ms);
    ++log->resumes;
}

// A signal that arrives just as the time runs out gives one resume, not two.
TEST(NextEmission, TimeoutAndSignalTogetherResumeOnce)
{
    Pinger pinger;
    WaitLog log;
    auto task = waitOnceWithNoTime(&pinger, &log);
    QTimer::singleShot(0, &pinger, [&] { Q_EMIT pinger.ping(1); });
    QCoro::waitFor(task);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(log.resumes, 1);
    ASSERT_TRUE(log.lastOutcome.has_value());
}

TEST(NextEmission, ReportsTheTimeoutWhenNothingCame)
{
    Pinger pinger;
    auto task = nextEmission(&pinger, &Pinger::ping, 10ms);
    EXPECT_FALSE(QCoro::waitFor(task));
}

} // namespace

#include "NextEmissionTest.moc"
