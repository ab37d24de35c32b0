#include "QuorvantaCameraProviderSource.h"

#include "ExtensionLog.h"
#include "HostClock.h"
#include "PipeWireEventLoop.h"
#include "QuorvantaCameraDeviceSource.h"
#include "QuorvantaCameraStreamSink.h"
#include "QuorvantaCameraStreamSource.h"
#include "RandomUuid.h"

#include <csignal>
#include <cstring>
#include <string>

QuorvantaCameraProviderSource::QuorvantaCameraProviderSource()
{
    m_mainLoop = pw_main_loop_new(nullptr);
    if (!m_mainLoop)
        return;
    pw_loop *loop = pw_main_loop_get_loop(m_mainLoop);
    m_loop = std::make_unique<PipeWireEventLoop>(loop);
    // Before any PipeWire thread exists: the signals are blocked in every thread from here on and
    // reach only the loop, so SIGTERM ends the program through its normal tear-down.
    pw_loop_add_signal(loop, SIGINT, &QuorvantaCameraProviderSource::onStopSignal, this);
    pw_loop_add_signal(loop, SIGTERM, &QuorvantaCameraProviderSource::onStopSignal, this);
}

QuorvantaCameraProviderSource::~QuorvantaCameraProviderSource()
{
    m_sinkStream.reset();
    // The stream reports its own disconnection while it is destroyed: not to a device that is gone.
    if (m_sourceStream)
        m_sourceStream->setDevice(nullptr);
    m_deviceSource.reset();
    m_sourceStream.reset();
    if (m_core)
        pw_core_disconnect(m_core);
    if (m_context)
        pw_context_destroy(m_context);
    m_loop.reset();
    if (m_mainLoop)
        pw_main_loop_destroy(m_mainLoop);
}

bool QuorvantaCameraProviderSource::start()
{
    return addDevice() && addStreams();
}

int QuorvantaCameraProviderSource::run()
{
    pw_main_loop_run(m_mainLoop);
    return m_exitStatus;
}

bool QuorvantaCameraProviderSource::addDevice()
{
    // Stopped right after it started (no PipeWire to reach), a context can miss the stop signal
    // and wait for its data thread for ever; cancelling that thread cannot be missed.
    if (m_mainLoop)
        m_context = pw_context_new(pw_main_loop_get_loop(m_mainLoop), pw_properties_new("loop.cancel", "true", nullptr), 0);
    if (m_context)
        m_core = pw_context_connect(m_context, nullptr, 0);
    if (!m_core) {
        ExtensionLog::error(std::string("addDevice failed: cannot connect to PipeWire: ") + std::strerror(errno));
        return false;
    }
    static const pw_core_events events = [] {
        pw_core_events table{};
        table.version = PW_VERSION_CORE_EVENTS;
        table.error = &QuorvantaCameraProviderSource::onCoreError;
        return table;
    }();
    pw_core_add_listener(m_core, &m_coreListener, &events, this);
    return true;
}

bool QuorvantaCameraProviderSource::addStreams()
{
    const std::optional<std::string> socketPath = QuorvantaCameraStreamSink::defaultSocketPath();
    if (!socketPath) {
        ExtensionLog::error("addStream failed: XDG_RUNTIME_DIR is not set to an absolute path");
        return false;
    }
    m_sourceStream = std::make_unique<QuorvantaCameraStreamSource>(
        m_core, QuorvantaCameraStreamSource::Identity{makeRandomUuid(), makeRandomUuid(), *socketPath});
    m_deviceSource = std::make_unique<QuorvantaCameraDeviceSource>(*m_sourceStream, *m_loop, &hostClockNow);
    m_sourceStream->setDevice(m_deviceSource.get());
    if (const int result = m_sourceStream->connect(); result < 0) {
        ExtensionLog::error(std::string("addStream failed: ") + std::strerror(-result));
        return false;
    }
    m_sinkStream = std::make_unique<QuorvantaCameraStreamSink>(*m_deviceSource, *m_loop);
    std::string error;
    if (!m_sinkStream->listen(*socketPath, error)) {
        ExtensionLog::error("addStream failed: " + error);
        return false;
    }
    ExtensionLog::info("camera published; sink socket " + *socketPath);
    return true;
}

void QuorvantaCameraProviderSource::onCoreError(void *data, uint32_t id, int, int res, const char *message)
{
    ExtensionLog::error(std::string("PipeWire error: ") + (message ? message : std::strerror(-res)));
    auto *self = static_cast<QuorvantaCameraProviderSource *>(data);
    if (id == PW_ID_CORE && res == -EPIPE) {
        self->m_exitStatus = 1;
        pw_main_loop_quit(self->m_mainLoop);
    }
}

void QuorvantaCameraProviderSource::onStopSignal(void *data, int)
{
    pw_main_loop_quit(static_cast<QuorvantaCameraProviderSource *>(data)->m_mainLoop);
}
