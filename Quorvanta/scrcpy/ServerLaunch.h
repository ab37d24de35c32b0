#pragma once

#include "scrcpy/ScrcpyError.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// Starting the phone-side server for one session: the jar push, the local listener the
// server connects back to, the reverse tunnel, the "adb shell" process, and their release.
// Shared by the mirroring session and the clipboard link.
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

    // Eight lower-case hex digits of a random id in 1...0x7FFFFFFF.
    static QString newSessionId();
    void setSessionId(const QString &scidHex) { m_scidHex = scidHex; }
    QString sessionId() const { return m_scidHex; }

    // Waits for the phone's launch lock, then pushes the jar. The lock is held until
    // the first connection arrives or shutDown().
    QCoro::Task<tl::expected<void, ScrcpyError>> pushServer();
    // Listens on 127.0.0.1 only: the tunnel connects from the local adb server.
    tl::expected<quint16, ScrcpyError> startListener();
    QCoro::Task<tl::expected<void, ScrcpyError>> reverse(quint16 port);
    // The common start of the server command line, up to and with the version.
    QStringList commandPrefix() const;
    QCoro::Task<tl::expected<void, ScrcpyError>> launch(QStringList serverOptions, ServerOutput output);

    // Releases the lock, ends the process, closes the listener and removes the tunnel.
    QCoro::Task<> shutDown();

Q_SIGNALS:
    // A connection from the server, in arrival order.
    void connectionArrived(QTcpSocket *socket);

private:
    void acceptPending();
    void releaseLock();
    void retireProcess();

    QString m_serial;
    QString m_adbPath;
    QString m_scidHex;
    QTcpServer *m_listener = nullptr;
    QProcess *m_process = nullptr;
    bool m_holdsLock = false;
    bool m_reverseRequested = false;
};
