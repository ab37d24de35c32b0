#pragma once

#include <QString>

// A failed adb command, with the Korean message the screens show.
class ADBError
{
public:
    enum class Kind { ToolUnavailable, LaunchFailed, NonZeroExit, OperationFailed, TimedOut };

    static ADBError toolUnavailable(const QString &message);
    static ADBError launchFailed(const QString &message);
    static ADBError nonZeroExit(int code, const QString &stderrText);
    static ADBError operationFailed(const QString &message);
    // The child was still running at its deadline and was killed; command is the adb
    // command line as logged.
    static ADBError timedOut(const QString &command, int seconds);

    Kind kind() const { return m_kind; }
    // The payload message (tool, launch and operation failures).
    QString message() const { return m_message; }
    // The exit code, or the deadline in seconds of a timed-out command.
    int code() const { return m_code; }
    QString stderrText() const { return m_message; }

    QString description() const;

    bool operator==(const ADBError &) const = default;

private:
    ADBError(Kind kind, QString message, int code = 0);

    Kind m_kind;
    QString m_message;
    int m_code;
};
