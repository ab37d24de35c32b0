#pragma once

#include "CameraFrameOutput.h"

#include <pipewire/stream.h>

#include <functional>
#include <string>

class QuorvantaCameraDeviceSource;

// The source stream camera clients read: a PipeWire Video/Source node offering one format,
// NV12 1920x1080 at 30/1, which drives its own graph at the pace frames are sent.
class QuorvantaCameraStreamSource : public CameraFrameOutput {
public:
    struct Identity {
        std::string streamId;
        std::string sinkStreamId;
        std::string sinkSocketPath;
    };

    QuorvantaCameraStreamSource(pw_core *core, const Identity &identity);
    ~QuorvantaCameraStreamSource() override;

    // Device that hears of readers starting and stopping; set before connect().
    void setDevice(QuorvantaCameraDeviceSource *device) { m_device = device; }
    // Publishes the node; a negative errno on failure.
    int connect();

    bool sendFrame(std::span<const uint8_t> frame, uint64_t hostTimeNs, uint64_t sequence) override;

private:
    static void onStateChanged(void *data, pw_stream_state old, pw_stream_state state, const char *error);
    static void onParamChanged(void *data, uint32_t id, const spa_pod *param);
    void offerBuffers();

    pw_stream *m_stream = nullptr;
    spa_hook m_listener{};
    QuorvantaCameraDeviceSource *m_device = nullptr;
    bool m_streaming = false;
};
