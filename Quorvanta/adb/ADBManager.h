#pragma once

#include "adb/ADBError.h"
#include "adb/ProcessResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// The one runner of the carried adb tool. Every command is a fresh adb client child
// talking to our private adb server on port 5039; children run while the caller's
// coroutine is suspended, so nothing here blocks the main thread.
class ADBManager : public QObject
{
    Q_OBJECT

public:
    static constexpr auto serverPort = "5039";

    static ADBManager &shared();

    // The process environment with ANDROID_ADB_SERVER_PORT set to our server port.
    static QProcessEnvironment adbEnvironment();

    // Runs adb with the arguments; a non-zero exit is not an error here (callers judge).
    // Fails only with toolUnavailable or launchFailed. Arguments at secretArgumentIndexes
    // appear as *** in the log line.
    QCoro::Task<tl::expected<ProcessResult, ADBError>> run(QStringList arguments,
                                                           QList<int> secretArgumentIndexes = {});

    // Restarts the private adb server once per process ("kill-server", then "start-server").
    QCoro::Task<> ensureServer();
    bool serverStarted() const { return m_serverStarted; }

private:
    struct RawResult
    {
        int exitCode = 0;
        QByteArray stdoutBytes;
        QByteArray stderrBytes;
    };

    explicit ADBManager(QObject *parent = nullptr);

    static QString logLine(const QStringList &arguments, const QList<int> &secretArgumentIndexes);
    static tl::expected<QString, ADBError> executable();
    static QCoro::Task<tl::expected<RawResult, ADBError>> execute(QString executable, QStringList arguments);

    bool m_serverStarted = false;
};
