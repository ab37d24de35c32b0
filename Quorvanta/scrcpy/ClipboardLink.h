#pragma once

#include "scrcpy/ConnectionWait.h"
#include "scrcpy/DeviceMessageReader.h"
#include "scrcpy/ServerLaunch.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

// A control-only server session that reports the phone's clipboard while no mirroring
// window is open. It never writes control messages. Main thread only; one start per object.
class ClipboardLink : public QObject
{
    Q_OBJECT

public:
    using ClipboardHandler = std::function<void(const QString &)>;

    static constexpr std::chrono::milliseconds connectionTimeout{12000};

    // Fails with the resource error's text when the carried adb tool is missing.
    static tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError> create(const QString &serial,
                                                                           ClipboardHandler onClipboard);
    // The server options after the version. The screen stays as it is: a background
    // link must not switch the phone's display on each time it starts.
    static QStringList serverOptions(const QString &scidHex);

    // Never fails to the caller: a failure is logged and followed by stop().
    QCoro::Task<> start();
    QCoro::Task<> stop();

    void setConnectionTimeout(std::chrono::milliseconds timeout) { m_connectionTimeout = timeout; }
    QString sessionId() const { return m_launch->sessionId(); }

private:
    ClipboardLink(const QString &serial, const QString &adbPath, ClipboardHandler onClipboard);

    QCoro::Task<tl::expected<void, ScrcpyError>> connectToServer();
    QCoro::Task<tl::expected<void, ScrcpyError>> readDeviceName();
    void accept(QTcpSocket *socket);
    void readMessages();

    ServerLaunch *m_launch;
    ConnectionWait *m_connectionWait;
    ClipboardHandler m_onClipboard;
    std::chrono::milliseconds m_connectionTimeout = connectionTimeout;
    QPointer<QTcpSocket> m_connection;
    std::unique_ptr<DeviceMessageReader> m_reader;
    bool m_started = false;
    bool m_stopped = false;
};
