#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// Runs one local child to its end without blocking the caller's thread. Standard input is
// empty; both output pipes are drained while the child runs.
namespace ChildProcess {

struct Output
{
    int exitCode = 0;
    QByteArray stdoutBytes;
    QByteArray stderrBytes;
};

// Fails only when the program cannot be started, with the system's reason.
QCoro::Task<tl::expected<Output, QString>> run(QString program, QStringList arguments,
                                                QProcessEnvironment environment);

} // namespace ChildProcess
