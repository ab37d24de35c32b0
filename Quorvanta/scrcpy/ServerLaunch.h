#pragma once

#include "scrcpy/ConnectionWait.h"
#include "scrcpy/ScrcpyError.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// Starting the phone-side server for one session: the jar push, the local listener the
// server connects back to, the reverse tunnel, the "adb shell" process, the wait for the
// server's first connection, and their release. Shared by the mirroring session and the
// clipboard link.
class ServerLaunch : public QObject
{
    Q_OBJECT

public:
    static constexpr auto jarPhonePath = "/data/local/tmp/scrcpy-server.jar";
    static constexpr auto jarResource = "scrcpy-server-v4.0";
    static constexpr auto serverVersion = "4.0";

    enum class ServerOutput { logged, dropped };

    ServerLaunch(const QString &serial, const QString &adbPath, QObject *parent = nullptr);
    ~ServerLaunch() override;

    // Whether the server file the phone runs is carried: without it no session can start, and
    // trying again changes nothing.
    static bool serverFileInstalled();
    // Eight lower-case hex digits of a random id in 1...0x7FFFFFFF.
    static QString newSessionId();
    // Empty until start() began.
    QString sessionId() const { return m_scidHex; }

    // Push, listener, tunnel and launch with a new session id, then the wait for the server's
    // first connection (failing with timeoutError after connectionTimeout). serverOptions
    // makes the options after the version from the session id. Every connection, the first
    // included, is also reported through connectionArrived. After shutDown() the start ends
    // with connectionClosed, having released what it made meanwhile.
    QCoro::Task<tl::expected<QPointer<QTcpSocket>, ScrcpyError>>
    start(std::function<QStringList(const QString &scidHex)> serverOptions, ServerOutput output,
          std::chrono::milliseconds connectionTimeout, ScrcpyError timeoutError);

    // The common start of the server command line, up to and with the version.
    QStringList commandPrefix() const;

    // Releases the lock, ends the process, closes the listener and removes the tunnel.
    QCoro::Task<> shutDown();

Q_SIGNALS:
    // A connection from the server, in arrival order.
    void connectionArrived(QTcpSocket *socket);

private:
    // Waits for the phone's launch lock, then pushes the jar. The lock is held until
    // the first connection arrives or shutDown().
    QCoro::Task<tl::expected<void, ScrcpyError>> pushServer();
    // Listens on 127.0.0.1 only: the tunnel connects from the local adb server.
    tl::expected<quint16, ScrcpyError> startListener();
    QCoro::Task<tl::expected<void, ScrcpyError>> reverse(quint16 port);
    QCoro::Task<tl::expected<void, ScrcpyError>> launch(QStringList serverOptions, ServerOutput output);
    QCoro::Task<> release();
    void acceptPending();
    void releaseLock();
    void retireProcess();

    QString m_serial;
    QString m_adbPath;
    QString m_scidHex;
    ConnectionWait *m_firstConnection;
    bool m_connected = false;
    bool m_shutDown = false;
    QTcpServer *m_listener = nullptr;
    QProcess *m_process = nullptr;
    bool m_holdsLock = false;
    bool m_reverseRequested = false;
};
