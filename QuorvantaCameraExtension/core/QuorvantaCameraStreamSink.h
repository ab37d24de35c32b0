#pragma once

#include "EventLoop.h"
#include "SinkSession.h"
#include "UniqueFd.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QuorvantaCameraDeviceSource;

// The sink stream: a Unix socket only its owner may open (0600), through which one producer at a
// time writes frames. A peer running as another user is turned away, and a second producer gets
// a busy answer, so no one else can put pictures into the camera.
class QuorvantaCameraStreamSink {
public:
    // A connection that has not said hello by then is closed, so it cannot hold the one
    // producer's place.
    static constexpr std::chrono::seconds helloTimeout{5};

    QuorvantaCameraStreamSink(QuorvantaCameraDeviceSource &device, EventLoop &loop);
    ~QuorvantaCameraStreamSink();

    // The socket path in $XDG_RUNTIME_DIR, or none when that is not set to an absolute path.
    static std::optional<std::string> defaultSocketPath();

    // Binds the socket and starts accepting producers; false with the reason in error.
    bool listen(const std::string &path, std::string &error);
    bool hasProducer() const { return m_session != nullptr; }

private:
    void acceptPending();
    void admit(UniqueFd connection);
    void readSession();
    void endSession();

    QuorvantaCameraDeviceSource &m_device;
    EventLoop &m_loop;
    std::string m_path;
    UniqueFd m_listener;
    std::unique_ptr<EventLoop::Watch> m_listenerWatch;
    std::unique_ptr<SinkSession> m_session;
    std::unique_ptr<EventLoop::Watch> m_sessionWatch;
    std::unique_ptr<EventLoop::Watch> m_helloDeadline;
};
