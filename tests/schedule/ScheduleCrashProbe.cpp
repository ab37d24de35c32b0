// A stand-in application for the crash test: it queues a few messages due now and sends the
// queue through a "phone" that writes down every message it receives; the test kills it
// (SIGKILL) at random moments and starts it again.
//
// Usage: schedule_crash_probe QUEUE_FILE RECEIVED_LOG ADDED_LOG RUN
// Exits 0 once nothing waits any more, 3 when the queue file could not be read.

#include "messages/ScheduleStore.h"
#include "messages/ScheduleSender.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

#include <qcoro/qcorotimer.h>

namespace {

void appendLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

// The phone: takes the message (written down at once, and a line on standard output tells the
// test a send is under way), answers a little later; one in four answers is lost.
class LoggingPhone : public ScheduleSender
{
public:
    explicit LoggingPhone(QString log) : m_log(std::move(log)) {}

    bool isConnected() const override { return true; }
    QCoro::Task<bool> sendSms(QString, QString body) override
    {
        appendLine(m_log, body);
        std::fputs("send\n", stdout);
        std::fflush(stdout);
        co_await QCoro::sleepFor(std::chrono::milliseconds(QRandomGenerator::global()->bounded(8)));
        co_return QRandomGenerator::global()->bounded(4) != 0;
    }

private:
    QString m_log;
};

bool waiting(const ScheduleStore &store)
{
    return std::any_of(store.pending().cbegin(), store.pending().cend(), [](const ScheduledMessage &message) {
        return message.status != ScheduledMessage::Status::failed;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    ScheduleStore store{ScheduleFile(arguments[1])};
    store.load();
    if (!store.loadProblem().isEmpty())
        return 3;
    LoggingPhone phone(arguments[2]);
    store.setSender(&phone);
    for (int index = 0; index < 4; ++index) {
        const QString body = QStringLiteral("run%1-%2").arg(arguments[4]).arg(index);
        store.add(ScheduledMessage::make(QStringLiteral("010"), std::nullopt, body, QDateTime::currentDateTimeUtc()));
        appendLine(arguments[3], body);
    }
    store.start();
    QObject::connect(&store, &ScheduleStore::pendingChanged, &application, [&store] {
        if (!waiting(store))
            QTimer::singleShot(50, qApp, [&store] {
                if (!waiting(store))
                    QCoreApplication::exit(0);
            });
    });
    return application.exec();
}
