#pragma once

#include "media/VirtualMicSink.h"

#include <QObject>
#include <QString>

#include <tl/expected.hpp>

#include <functional>

// The virtual microphone other programs record from, as the webcam page sees it: whether
// the node exists, installing it, and whether the cleaned phone microphone plays into it.
// Main thread only; the install and the registry probes run on worker threads.
class VirtualMic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY statusChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY isStreamingChanged)

public:
    enum class Status { failed, notInstalled, installing, needsRestart, installed };
    Q_ENUM(Status)

    // What the microphone needs from the system; tests replace it.
    struct Device {
        // Whether the node is in the registry; an error when PipeWire is unreachable.
        std::function<tl::expected<bool, QString>()> find;
        // Creates the node.
        std::function<tl::expected<void, VirtualMicSink::SinkError>()> publish;
        std::function<bool()> isPublished;
        // Whether the user turned the microphone on in an earlier run, and storing that.
        std::function<bool()> isRemembered = [] { return false; };
        std::function<void()> remember = [] {};
        int pollIntervalMs = 400;
    };

    // The stored setting: the user turned the virtual microphone on.
    static constexpr const char *enabledKey = "virtualMicEnabled";

    static constexpr int devicePolls = 10;

    static VirtualMic &shared();
    // The real thing: the sink's PipeWire node, looked up in the registry, and the setting.
    static Device pipeWireDevice(VirtualMicSink &sink);

    // Probes the registry; once the user has turned the microphone on, publishes the node
    // again instead, showing `installing` until it is found.
    VirtualMic(VirtualMicSink &sink, Device device, QObject *parent = nullptr);

    Status status() const { return m_status; }
    QString failureMessage() const { return m_failureMessage; }
    bool isStreaming() const { return m_isStreaming; }
    VirtualMicSink &sink() { return m_sink; }

    void refreshStatus();
    void install();
    void startSink();
    void stopSink();

signals:
    void statusChanged();
    void isStreamingChanged();

private:
    struct InstallOutcome {
        tl::expected<void, VirtualMicSink::SinkError> published;
        // The registry's last answer: whether the node was found, or why PipeWire was not reached.
        tl::expected<bool, QString> found = false;
    };

    static InstallOutcome runInstall(const Device &device);
    static tl::expected<bool, QString> waitForDevice(const Device &device);
    void setUnreachable(const QString &reason);
    void finishInstall(const InstallOutcome &outcome);
    void applyProbe(const tl::expected<bool, QString> &found);
    void setStatus(Status status, const QString &failureMessage = {});
    void setStreaming(bool streaming);

    VirtualMicSink &m_sink;
    Device m_device;
    Status m_status = Status::notInstalled;
    QString m_failureMessage;
    bool m_isStreaming = false;
    bool m_installInFlight = false;
    // Installs started and ended, to tell a registry probe that an install overtook.
    quint64 m_installEvents = 0;
};
