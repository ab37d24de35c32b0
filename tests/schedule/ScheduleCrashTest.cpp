#include "messages/ScheduleFormat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Killed at random moments while it queues, saves and sends, the application neither loses a
// queued message nor lets the phone receive one twice, and always finds its file readable.
TEST(ScheduleCrash, KillsAtRandomMomentsNeitherLoseNorRepeatAMessage)
{
    QTemporaryDir folder;
    const QString queue = folder.filePath(QStringLiteral("data/scheduledMessages.json"));
    const QString received = folder.filePath(QStringLiteral("received.log"));
    const QString added = folder.filePath(QStringLiteral("added.log"));
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/schedule_crash_probe");

    // A kill lands a few milliseconds after one of the run's sends began, whatever the machine's
    // speed: the probe says on standard output when each send starts.
    struct Kill
    {
        int afterSend;  // 1-based
        int delayMs;
    };
    int killedDuringSends = 0;
    const auto run = [&](int index, std::optional<Kill> kill) {
        QProcess process;
        process.start(probe, {queue, received, added, QString::number(index)});
        EXPECT_TRUE(process.waitForStarted(5000));
        if (kill) {
            int sends = 0;
            while (sends < kill->afterSend && process.waitForReadyRead(20000)) {
                while (process.canReadLine())
                    sends += process.readLine().startsWith("send") ? 1 : 0;
            }
            if (sends >= kill->afterSend && !process.waitForFinished(kill->delayMs)) {
                process.kill();
                process.waitForFinished(5000);
                ++killedDuringSends;
                return;
            }
        }
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "run " << index;
        EXPECT_EQ(process.exitCode(), 0) << "run " << index << ": the queue file was unreadable";
    };
    for (int index = 0; index < 40; ++index)
        run(index, Kill{QRandomGenerator::global()->bounded(1, 5), QRandomGenerator::global()->bounded(0, 10)});
    run(40, std::nullopt);
    // Each run sends at least its own four messages and lingers after the last one.
    EXPECT_EQ(killedDuringSends, 40);

    QFile file(queue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto left = ScheduleFormat::decode(file.readAll());
    ASSERT_TRUE(left) << left.error().toStdString();
    QStringList leftBodies;
    for (const ScheduledMessage &message : *left) {
        EXPECT_EQ(message.status, ScheduledMessage::Status::failed) << message.body.toStdString();
        leftBodies.append(message.body);
    }

    const QStringList receivedBodies = lines(received);
    for (const QString &body : receivedBodies)
        EXPECT_EQ(receivedBodies.count(body), 1) << body.toStdString() << " reached the phone more than once";
    const QStringList addedBodies = lines(added);
    EXPECT_GE(addedBodies.size(), 4);
    for (const QString &body : addedBodies)
        EXPECT_TRUE(receivedBodies.contains(body) || leftBodies.contains(body)) << body.toStdString() << " was lost";
}

} // namespace
