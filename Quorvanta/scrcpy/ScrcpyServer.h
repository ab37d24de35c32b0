#pragma once

#include "scrcpy/AudioStreamReader.h"
#include "scrcpy/DeviceMessageReader.h"
#include "scrcpy/ScrcpyEvent.h"
#include "scrcpy/ServerLaunch.h"
#include "scrcpy/VideoStreamReader.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <optional>

// One mirroring or camera session with the phone-side server: starts it through adb,
// accepts its video, audio and control connections and reports what they carry as
// events, in order. Main thread only; one start per object. Release it with deleteLater()
// from its own signal handlers.
class ScrcpyServer : public QObject
{
    Q_OBJECT

public:
    enum class Source { display, camera };

    struct Options {
        QString serial;
        qint64 maxSize = 0;
        qint64 bitRate = 0;
        qint64 maxFps = 0;
        bool audioEnabled = false;
        std::optional<QString> newDisplay;
        std::optional<QString> startApp;
        Source source = Source::display;
        QString cameraFacing;
        std::optional<QString> cameraSize;
        std::optional<QString> cameraAspect;
        qint64 cameraFps = 0;
        std::optional<QString> captureOrientation;
        QString audioSource;
    };

    static constexpr std::chrono::milliseconds connectionTimeout{12000};

    // Fails with the resource error's text when the carried adb tool is missing.
    static tl::expected<std::unique_ptr<ScrcpyServer>, ScrcpyError> create(const Options &options);

    // The server options of the command line, after the version; values that do not fit
    // their grammar are refused rather than placed on the phone's shell line.
    static tl::expected<QStringList, ScrcpyError> serverOptions(const Options &options, const QString &scidHex);

    // Begins the start-up; events and then finished() follow. Called once.
    void start();
    // Writes one complete control message; dropped while there is no control connection.
    // True when it was written on an open control connection.
    bool sendControl(const QByteArray &message);
    // Releases everything, also what a start-up still in progress creates later.
    QCoro::Task<> stop();

    // For tests: a shorter wait for the server's first connection, and for the audio connection after
    // the video codec (a slow machine must not turn the second into a failed start).
    void setConnectionTimeout(std::chrono::milliseconds timeout) { m_connectionTimeout = timeout; }
    void setAudioConnectionTimeout(std::chrono::milliseconds timeout) { m_audioConnectionTimeout = timeout; }
    QString sessionId() const { return m_launch->sessionId(); }

Q_SIGNALS:
    void eventReceived(const ScrcpyEvent &event);
    // The event stream is over: with the error's description after a failure, empty after stop().
    void finished(const QString &errorDescription);

private:
    ScrcpyServer(const Options &options, const QString &adbPath);

    QCoro::Task<> run();
    QCoro::Task<tl::expected<void, ScrcpyError>> startServer();
    void accept(QTcpSocket *socket);
    void readVideo();
    void startAudioReader();
    void attachAudio();
    void readAudio();
    void readControl();
    void emitEvent(ScrcpyEvent event);
    void emitClipboard(const QString &text);
    void fail(const ScrcpyError &error);
    void finishStream(const QString &errorDescription);
    void closeSockets();
    void closeSocket(QPointer<QTcpSocket> &socket);
    void flushAndClose(QPointer<QTcpSocket> &socket);

    Options m_options;
    ServerLaunch *m_launch;
    std::chrono::milliseconds m_connectionTimeout = connectionTimeout;
    std::chrono::milliseconds m_audioConnectionTimeout = connectionTimeout;
    QPointer<QTcpSocket> m_connection;
    QPointer<QTcpSocket> m_audioConnection;
    QPointer<QTcpSocket> m_controlConnection;
    std::unique_ptr<VideoStreamReader> m_videoReader;
    std::unique_ptr<AudioStreamReader> m_audioReader;
    std::unique_ptr<DeviceMessageReader> m_controlReader;
    QTimer *m_audioTimeout = nullptr;
    int m_connectionsAccepted = 0;
    bool m_audioGivenUp = false;
    bool m_started = false;
    bool m_stopped = false;
    bool m_finished = false;
};
