#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

#include <chrono>

// Runs one local child to its end without blocking the caller's thread. Standard input is
// empty; both output pipes are drained while the child runs. A child still running at its
// deadline is killed.
namespace ChildProcess {

struct Output
{
    int exitCode = 0;
    QByteArray stdoutBytes;
    QByteArray stderrBytes;
};

struct Failure
{
    enum class Kind { failedToStart, deadlinePassed };
    Kind kind;
    // The system's reason when the child could not start.
    QString message;
};

QCoro::Task<tl::expected<Output, Failure>> run(QString program, QStringList arguments,
                                                QProcessEnvironment environment,
                                                std::chrono::milliseconds deadline);

} // namespace ChildProcess
