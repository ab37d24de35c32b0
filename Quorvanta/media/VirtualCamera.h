#pragma once

#include "media/CameraFrameTarget.h"

#include <QObject>
#include <QString>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <mutex>

class CameraSinkConnection;

// The app's side of the virtual camera other programs see: whether the camera program's
// node exists, starting that program, and the connection to its sink socket that the
// camera frame pipe writes into. Status and streaming change on the main thread only;
// the frame calls come from the pipe's thread.
class VirtualCamera : public QObject, public CameraFrameTarget
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY statusChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY isStreamingChanged)
    // The sink is connected: frames really go to the camera program.
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    // Why the last start or the running stream failed; empty after a good start.
    Q_PROPERTY(QString streamError READ streamError NOTIFY streamErrorChanged)

public:
    enum class Status { failed, notInstalled, installing, needsApproval, installed };
    Q_ENUM(Status)

    static constexpr const char *deviceName = "Quorvanta 카메라";

    // What the camera needs from the system; tests replace it.
    struct Device {
        // Whether the camera node is in the PipeWire registry; an error when unreachable.
        std::function<tl::expected<bool, QString>()> find;
        // Starts the camera program; the error text is for the log.
        std::function<tl::expected<void, QString>()> launch;
        std::function<QString()> socketPath;
        int pollIntervalMs = 250;
        int polls = 40;
    };

    static VirtualCamera &shared();
    static Device systemDevice();
    // $XDG_STATE_HOME/quorvanta/vcam.log
    static QString defaultLogPath();

    // Probes the registry at once, so a camera program that already runs shows as installed.
    VirtualCamera(Device device, QString logPath, QObject *parent = nullptr);
    ~VirtualCamera() override;

    Status status() const { return m_status; }
    QString failureMessage() const { return m_failureMessage; }
    bool isStreaming() const { return m_isStreaming; }
    bool isSending() const { return m_isSending; }
    QString streamError() const { return m_streamError; }

    void refreshStatus();
    void install();
    void startStreaming();
    void stopStreaming();

    std::optional<Slot> acquireFrame() override;
    void submitFrame(const Slot &slot, uint64_t ptsNs) override;

    void appendLog(const QString &message) const;

signals:
    void statusChanged();
    void isStreamingChanged();
    void isSendingChanged();
    void streamErrorChanged();
    // A start or the running stream failed; sent for every failure, also one with the same text.
    void streamFailed();

private:
    struct InstallOutcome {
        // Why the camera program did not start; empty when it did.
        QString launchError;
        // The registry's last answer: whether the node was found, or why PipeWire was not reached.
        tl::expected<bool, QString> found = false;
    };
    static InstallOutcome runInstall(const Device &device);
    void finishInstall(const InstallOutcome &outcome);
    void finishStart(int generation, std::shared_ptr<CameraSinkConnection> connection, const QString &error);
    void connectionBroke();
    void setStatus(Status status, const QString &failureMessage = {});
    void setStreaming(bool streaming);
    void setSending(bool sending);
    void setStreamError(const QString &error);
    void reportStreamFailure(const QString &error);

    Device m_device;
    QString m_logPath;
    Status m_status = Status::notInstalled;
    QString m_failureMessage;
    bool m_isStreaming = false;
    bool m_isSending = false;
    QString m_streamError;
    bool m_installInFlight = false;
    // Installs started and ended, to tell a registry probe that an install overtook.
    quint64 m_installEvents = 0;
    int m_streamGeneration = 0;

    std::mutex m_lock;
    std::shared_ptr<CameraSinkConnection> m_connection;
    bool m_breakReported = false;
};
