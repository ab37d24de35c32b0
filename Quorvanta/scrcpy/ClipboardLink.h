#pragma once

#include "scrcpy/DeviceMessageReader.h"
#include "scrcpy/ServerLaunch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// A control-only server session that reports the phone's clipboard while no mirroring
// window is open. It never writes control messages. A session that fails (its start, its
// connection or the phone's messages) is logged and replaced by a new one after a pause
// that doubles with each failure in a row, until stop(); without the server file to run on the
// phone it is not tried again. Main thread only; one start per object.
class ClipboardLink : public QObject
{
    Q_OBJECT

public:
    using ClipboardHandler = std::function<void(const QString &)>;

    static constexpr std::chrono::milliseconds connectionTimeout{12000};
    static constexpr std::chrono::milliseconds firstRetryDelay{1000};
    static constexpr std::chrono::milliseconds longestRetryDelay{60000};
    // A session that lasted this long was no failure in a row: the next pause is the first again.
    static constexpr std::chrono::milliseconds steadyConnection{30000};

    // Fails with the resource error's text when the carried adb tool is missing.
    static tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError> create(const QString &serial,
                                                                           ClipboardHandler onClipboard);
    // The server options after the version. The screen stays as it is: a background
    // link must not switch the phone's display on each time it starts.
    static QStringList serverOptions(const QString &scidHex);

    // Returns once the first session is connected or has failed; never fails to the caller.
    QCoro::Task<> start();
    QCoro::Task<> stop();

    void setConnectionTimeout(std::chrono::milliseconds timeout) { m_connectionTimeout = timeout; }
    void setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest);
    // The current session's id; empty before the first start.
    QString sessionId() const { return m_launch ? m_launch->sessionId() : QString(); }

private:
    ClipboardLink(const QString &serial, const QString &adbPath, ClipboardHandler onClipboard);

    QCoro::Task<> runSession();
    QCoro::Task<tl::expected<void, ScrcpyError>> connectSession();
    QCoro::Task<tl::expected<void, ScrcpyError>> readDeviceName();
    void accept(QTcpSocket *socket);
    void readMessages();
    QCoro::Task<> failSession(ScrcpyError error);
    QCoro::Task<> closeSession();
    void scheduleRetry();

    QString m_serial;
    QString m_adbPath;
    ClipboardHandler m_onClipboard;
    QPointer<ServerLaunch> m_launch;
    std::chrono::milliseconds m_connectionTimeout = connectionTimeout;
    std::chrono::milliseconds m_firstRetryDelay = firstRetryDelay;
    std::chrono::milliseconds m_longestRetryDelay = longestRetryDelay;
    std::chrono::milliseconds m_retryDelay = firstRetryDelay;
    QTimer m_retryTimer;
    QElapsedTimer m_connectedFor;
    QPointer<QTcpSocket> m_connection;
    std::unique_ptr<DeviceMessageReader> m_reader;
    bool m_started = false;
    bool m_stopped = false;
    // The launch's start is in flight: a stop meanwhile leaves the launch to it, since the start
    // removes the tunnel it made after the stop.
    bool m_launchStarting = false;
};
