#pragma once

#include "adb/ADBError.h"
#include "adb/AdbDevice.h"
#include "adb/BundledTool.h"
#include "adb/ChildProcess.h"
#include "adb/DeviceProfile.h"
#include "adb/ProcessResult.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <tl/expected.hpp>

#include <chrono>
#include <optional>

// The one runner of the carried adb tool. Every command is a fresh adb client child
// talking to our private adb server on port 5039; children run while the caller's
// coroutine is suspended, so nothing here blocks the main thread.
class ADBManager : public QObject
{
    Q_OBJECT

public:
    static constexpr auto serverPort = "5039";

    // One entry of a phone folder.
    struct DirEntry
    {
        QString name;
        bool isDirectory = false;
        qint64 size = 0;
        QString modified;  // the listing's date column (YYYY-MM-DD), else empty
        bool isLink = false;  // a symbolic link: its name is the part before " -> "

        bool operator==(const DirEntry &) const = default;
    };

    // One picture on the phone.
    struct PhotoEntry
    {
        QString path;
        double date = 0;  // seconds since 1970 as the phone's stat reports it; 0 when unknown

        bool operator==(const PhotoEntry &) const = default;
    };

    // How long a command may run before its child is killed: listings, properties and other
    // quick questions; the server's own restart and network connects; file transfers and installs.
    static constexpr std::chrono::milliseconds quickDeadline{10000};
    static constexpr std::chrono::milliseconds serverDeadline{30000};
    static constexpr std::chrono::milliseconds transferDeadline{600000};

    // The application's runner is shared(); tests make their own.
    explicit ADBManager(QObject *parent = nullptr);

    static ADBManager &shared();

    // The carried "platform-tools/adb", a link to the system's adb; the system's adb on the
    // PATH when an installation lacks the link. A resource folder named by QUORVANTA_RESOURCES
    // is taken as it is.
    static tl::expected<QString, BundledTool::ResourceError> toolPath();

    // The process environment with ANDROID_ADB_SERVER_PORT set to our server port.
    static QProcessEnvironment adbEnvironment();

    // Runs adb with the arguments; a non-zero exit is not an error here (callers judge).
    // Fails only with toolUnavailable, launchFailed or timedOut. Arguments at
    // secretArgumentIndexes appear as *** in the log line. Without a deadline the command's
    // usual one applies (deadlineFor).
    QCoro::Task<tl::expected<ProcessResult, ADBError>> run(QStringList arguments,
                                                           QList<int> secretArgumentIndexes = {},
                                                           std::optional<std::chrono::milliseconds> deadline = {});
    std::chrono::milliseconds deadlineFor(const QStringList &arguments) const;
    // For tests: a shorter limit for the quick commands.
    void setQuickDeadline(std::chrono::milliseconds deadline) { m_quickDeadline = deadline; }

    // Restarts the private adb server once per process ("kill-server", then "start-server").
    QCoro::Task<> ensureServer();
    bool serverStarted() const { return m_serverStarted; }
    // Returns once no restart is in flight, so a caller never starts a server of its own
    // while the restart kills and starts it.
    QCoro::Task<> serverRestartFinished();

    // Named commands; each judges its own exit code and output.
    QCoro::Task<tl::expected<QString, ADBError>> version();
    QCoro::Task<tl::expected<void, ADBError>> push(QString serial, QString local, QString remote);
    QCoro::Task<tl::expected<void, ADBError>> pull(QString serial, QString remote, QString local,
                                                    std::optional<std::chrono::milliseconds> deadline = {});
    // Forwards a free local port to the phone's TCP port; the result is the local port.
    QCoro::Task<tl::expected<int, ADBError>> forward(QString serial, int remotePort);
    // The phone screen as PNG bytes.
    QCoro::Task<tl::expected<QByteArray, ADBError>> screencap(QString serial);
    QCoro::Task<tl::expected<void, ADBError>> install(QString serial, QString apk);
    // Any exit code counts: a folder the phone refuses to list comes back empty.
    QCoro::Task<tl::expected<QList<DirEntry>, ADBError>> listDirectory(QString serial, QString path);
    // The newest pictures of the four photo folders, newest first, at most limit; never fails.
    QCoro::Task<QList<PhotoEntry>> listPhotos(QString serial, int limit);
    QCoro::Task<tl::expected<PropertyMap, ADBError>> getprop(QString serial);
    QCoro::Task<tl::expected<DeviceProfile, ADBError>> deviceProfile(QString serial);

    // ---- Wireless debugging (ADBManagerWireless.cpp) ----------------------------------------
    // "connect" below is adb's; QObject's signal connect stays usable inside the class.
    using QObject::connect;

    // "adb connect host:port": the first line adb printed, or a Korean failure message.
    QCoro::Task<tl::expected<QString, ADBError>> connect(QString host, qint64 port,
                                                         std::chrono::milliseconds limit = std::chrono::seconds(20));
    // "adb pair host:port code" (needs adb 30 or newer); the code never reaches the log.
    QCoro::Task<tl::expected<QString, ADBError>> pair(QString host, qint64 port, QString code,
                                                      std::chrono::milliseconds limit = std::chrono::seconds(30));
    // "adb mdns services" as printed (needs adb 30 or newer; older tools exit with an error).
    QCoro::Task<tl::expected<ProcessResult, ADBError>> mdnsServices(
        std::chrono::milliseconds limit = std::chrono::seconds(10));
    // How adb's printed output of the two commands reads.
    static tl::expected<QString, ADBError> connectOutcome(const ProcessResult &result);
    static tl::expected<QString, ADBError> pairOutcome(const ProcessResult &result);
    // ------------------------------------------------------------------------------------------

    // Readers of adb and phone output.
    static QList<AdbDevice> parseDevices(const QString &text);
    static QList<DirEntry> parseLongListing(const QString &text);
    // "stat -c '%Y %n'" lines to a map from path to date.
    // The picture files of an "ls" listing, in its order; names that are no plain file name are left out.
    static QStringList parsePictureNames(const QString &text);
    static QHash<QString, double> parsePhotoDates(const QString &text);

Q_SIGNALS:
    void serverRestartDone();

private:
    static QString logLine(const QStringList &arguments, const QList<int> &secretArgumentIndexes);
    static tl::expected<QString, ADBError> executable();
    // Runs adb and turns a non-zero exit into nonZeroExit with the standard error.
    QCoro::Task<tl::expected<void, ADBError>> runExpectingSuccess(QStringList arguments,
                                                                   std::optional<std::chrono::milliseconds> deadline = {});
    QCoro::Task<tl::expected<ChildProcess::Output, ADBError>> execute(QString executable, QStringList arguments,
                                                                      QString shownCommand,
                                                                      std::chrono::milliseconds deadline);

    bool m_serverStarted = false;
    bool m_serverRestarting = false;
    std::chrono::milliseconds m_quickDeadline = quickDeadline;
};
