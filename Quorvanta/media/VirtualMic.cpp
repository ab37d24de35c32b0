/*
 * Publishes a virtual microphone through a sink object, tracks whether its node is listed in
 * PipeWire, and starts or stops the sink. Publishing and probing run on worker threads and come
 * back through finishInstall() and applyProbe(). The two can overlap, so m_installEvents rejects a
 * probe that an install has overtaken. A successful publish is remembered, and the next
 * construction then installs again by itself. startSink() has an effect only in the installed
 * state.
 */
#include "media/VirtualMic.h"

#include "media/pipewire/PipeWireRegistry.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <thread>

VirtualMic &VirtualMic::shared()
{
    // Declared before the microphone so that it is destroyed after it: the device callbacks hold a
    // reference to the sink.
    static VirtualMicSink sink;
    static VirtualMic mic(sink, pipeWireDevice(sink));
    return mic;
}

VirtualMic::Device VirtualMic::pipeWireDevice(VirtualMicSink &sink)
{
    Device device;
    device.find = [] { return PipeWireRegistry::nodeExists(QString::fromLatin1(VirtualMicSink::nodeName)); };
    device.publish = [&sink] { return sink.publish(); };
    device.isPublished = [&sink] { return sink.isPublished(); };
    device.isRemembered = [] { return UserDefaults::standard().boolValue(QString::fromLatin1(enabledKey)); };
    device.remember = [] { UserDefaults::standard().set(QString::fromLatin1(enabledKey), true); };
    return device;
}

VirtualMic::VirtualMic(VirtualMicSink &sink, Device device, QObject *parent)
    : QObject(parent)
    , m_sink(sink)
    , m_device(std::move(device))
{
    if (m_device.isRemembered())
        install();
    else
        refreshStatus();
}

// An answer given before an install started or ended is out of date: the install's outcome stands.
void VirtualMic::refreshStatus()
{
    const quint64 installEventsBefore = m_installEvents;
    QtConcurrent::run(m_device.find).then(this, [this, installEventsBefore](const tl::expected<bool, QString> &found) {
        if (m_installEvents == installEventsBefore)
            applyProbe(found);
    });
}

void VirtualMic::applyProbe(const tl::expected<bool, QString> &found)
{
    if (!found) {
        setUnreachable(found.error());
    } else if (*found) {
        setStatus(Status::installed);
    } else {
        // A node that was published but is not listed asks for a restart, so it does not look as
        // if it had never been installed.
        setStatus(m_device.isPublished() ? Status::needsRestart : Status::notInstalled);
    }
}

// A refresh may rewrite `status` while an install runs, so the guard is a flag of its own.
void VirtualMic::install()
{
    if (m_installInFlight)
        return;
    m_installInFlight = true;
    // Counted here and in finishInstall(), so a probe that spans either moment is dropped, such as
    // one asked at 1 and answered at 2.
    ++m_installEvents;
    setStatus(Status::installing);
    QtConcurrent::run([device = m_device] { return runInstall(device); }).then(this, [this](const InstallOutcome &outcome) {
        finishInstall(outcome);
    });
}

// Polls whatever the publish gave, as a node may still appear late.
VirtualMic::InstallOutcome VirtualMic::runInstall(const Device &device)
{
    InstallOutcome outcome{device.publish()};
    outcome.found = waitForDevice(device);
    return outcome;
}

tl::expected<bool, QString> VirtualMic::waitForDevice(const Device &device)
{
    tl::expected<bool, QString> found = false;
    for (int poll = 0; poll < devicePolls; ++poll) {
        // The latest answer replaces the one before, so an error counts only if the last poll
        // still gives it.
        found = device.find();
        if (found && *found)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(device.pollIntervalMs));
    }
    qCWarning(Log::vmic()) << "published node not listed:"
                           << (found ? QStringLiteral("absent from the registry") : found.error());
    return found;
}

void VirtualMic::finishInstall(const InstallOutcome &outcome)
{
    m_installInFlight = false;
    ++m_installEvents;
    // Checked before the registry's answer: after a good publish even an unreachable registry
    // leads to needsRestart, and the choice is still remembered.
    if (outcome.published) {
        m_device.remember();
        setStatus(outcome.found && *outcome.found ? Status::installed : Status::needsRestart);
        return;
    }
    // Not published because PipeWire was not reached: said as such, nothing was installed.
    if (!outcome.found) {
        setUnreachable(outcome.found.error());
        return;
    }
    // The registry did answer here, so the publish error decides the status; even a listed node
    // does not count as installed.
    const VirtualMicSink::SinkError &error = outcome.published.error();
    qCWarning(Log::vmic()) << "vmic publish failed:" << error.detail;
    if (error.kind == VirtualMicSink::SinkError::Case::noComponent)
        setStatus(Status::needsRestart);
    else
        setStatus(Status::failed, tr("가상 마이크를 만들지 못했어요."));
}

void VirtualMic::setUnreachable(const QString &reason)
{
    qCWarning(Log::vmic()) << "PipeWire unreachable:" << reason;
    setStatus(Status::failed, tr("PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요."));
}

void VirtualMic::startSink()
{
    if (m_isStreaming || m_status != Status::installed)
        return;
    // m_isStreaming stays false after a failed start, so a later call tries again.
    if (const auto started = m_sink.start(); !started) {
        qCCritical(Log::vmic()) << "vmic sink start failed:" << started.error().detail;
        return;
    }
    setStreaming(true);
}

void VirtualMic::stopSink()
{
    if (!m_isStreaming)
        return;
    m_sink.stop();
    setStreaming(false);
}

void VirtualMic::setStatus(Status status, const QString &failureMessage)
{
    // The text counts too, so a new failure reason is announced although the status stays failed.
    if (m_status == status && m_failureMessage == failureMessage)
        return;
    m_status = status;
    m_failureMessage = failureMessage;
    emit statusChanged();
}

void VirtualMic::setStreaming(bool streaming)
{
    if (m_isStreaming == streaming)
        return;
    m_isStreaming = streaming;
    emit isStreamingChanged();
}
