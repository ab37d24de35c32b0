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

    const auto run = [&](int index, std::optional<int> killAfter) {
        QProcess process;
        process.start(probe, {queue, received, added, QString::number(index)});
        EXPECT_TRUE(process.waitForStarted(5000));
        if (killAfter) {
            if (!process.waitForFinished(*killAfter)) {
                process.kill();
                process.waitForFinished(5000);
                return;
            }
        } else {
            EXPECT_TRUE(process.waitForFinished(20000));
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "run " << index;
        EXPECT_EQ(process.exitCode(), 0) << "run " << index << ": the queue file was unreadable";
    };
    for (int index = 0; index < 40; ++index)
        run(index, QRandomGenerator::global()->bounded(5, 60));
    run(40, std::nullopt);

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
