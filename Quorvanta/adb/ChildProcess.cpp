#include "adb/ChildProcess.h"

#include <QProcess>

#include "platform/NextEmission.h"

#include <algorithm>
#include <memory>

namespace ChildProcess {

namespace {

// After a kill the child is gone at once; this only bounds the wait for its exit report.
constexpr std::chrono::milliseconds exitAfterKill{2000};

// Settles when the child has exited or could not start, whichever happens. (QCoro's
// waitForStarted wakes only on a start, so a child that cannot start would sit out its
// whole deadline.)
class ChildWatch : public QObject
{
    Q_OBJECT

public:
    explicit ChildWatch(QProcess *process) : QObject(process)
    {
        connect(process, &QProcess::finished, this, &ChildWatch::settled);
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Q_EMIT settled();
        });
    }

Q_SIGNALS:
    void settled();
};

} // namespace

// QProcess reads both pipes from the event loop as data arrives, so a child that fills
// one pipe while the other stays open never stalls; the result comes after exit.
QCoro::Task<tl::expected<Output, Failure>> run(QString program, QStringList arguments,
                                                QProcessEnvironment environment,
                                                std::chrono::milliseconds deadline)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto *watch = new ChildWatch(process.get());

    process->start(program, arguments, QIODevice::ReadOnly);
    if (process->state() != QProcess::NotRunning && !co_await nextEmission(watch, &ChildWatch::settled, deadline)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            co_await nextEmission(watch, &ChildWatch::settled, exitAfterKill);
        }
        co_return tl::unexpected(Failure{Failure::Kind::deadlinePassed, {}});
    }
    if (process->error() == QProcess::FailedToStart)
        co_return tl::unexpected(Failure{Failure::Kind::failedToStart, process->errorString()});

    Output output;
    output.stdoutBytes = process->readAllStandardOutput();
    output.stderrBytes = process->readAllStandardError();
    output.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    co_return output;
}

} // namespace ChildProcess

#include "ChildProcess.moc"
