#pragma once

#include <pipewire/pipewire.h>

#include <memory>

class PipeWireEventLoop;
class QuorvantaCameraDeviceSource;
class QuorvantaCameraStreamSink;
class QuorvantaCameraStreamSource;

// The program: connects to PipeWire, publishes the camera with its source and sink streams,
// and runs every callback on the one PipeWire main loop until it is stopped.
class QuorvantaCameraProviderSource {
public:
    QuorvantaCameraProviderSource();
    ~QuorvantaCameraProviderSource();

    // Publishes the camera; false (after logging why) when it cannot be published.
    bool start();
    // Runs until SIGINT or SIGTERM (exit status 0) or until PipeWire goes away (1).
    int run();

private:
    bool addDevice();
    bool addStreams();
    static void onCoreError(void *data, uint32_t id, int seq, int res, const char *message);
    static void onStopSignal(void *data, int signal);

    pw_main_loop *m_mainLoop = nullptr;
    pw_context *m_context = nullptr;
    pw_core *m_core = nullptr;
    spa_hook m_coreListener{};
    std::unique_ptr<PipeWireEventLoop> m_loop;
    std::unique_ptr<QuorvantaCameraStreamSource> m_sourceStream;
    std::unique_ptr<QuorvantaCameraDeviceSource> m_deviceSource;
    std::unique_ptr<QuorvantaCameraStreamSink> m_sinkStream;
    int m_exitStatus = 0;
};
