#include "adb/ChildProcess.h"

#include <QProcess>

#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace ChildProcess {

// QProcess reads both pipes from the event loop as data arrives, so a child that fills
// one pipe while the other stays open never stalls; the result comes after exit.
QCoro::Task<tl::expected<Output, QString>> run(QString program, QStringList arguments,
                                                QProcessEnvironment environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);

    process->start(program, arguments, QIODevice::ReadOnly);
    while (process->state() == QProcess::Starting)
        co_await qCoro(process.get(), &QProcess::stateChanged);
    if (process->error() == QProcess::FailedToStart)
        co_return tl::unexpected(process->errorString());
    if (process->state() != QProcess::NotRunning)
        co_await qCoro(process.get()).waitForFinished(std::chrono::milliseconds(-1));

    Output output;
    output.stdoutBytes = process->readAllStandardOutput();
    output.stderrBytes = process->readAllStandardError();
    output.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    co_return output;
}

} // namespace ChildProcess
