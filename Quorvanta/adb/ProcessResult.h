#pragma once

#include <QString>

// The outcome of one adb child: its exit status and both outputs decoded as UTF-8
// (invalid sequences become U+FFFD).
struct ProcessResult
{
    int exitCode = 0;
    QString stdoutText;
    QString stderrText;

    bool operator==(const ProcessResult &) const = default;
};
