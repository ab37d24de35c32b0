#pragma once

#include "SharedFrameBuffer.h"
#include "SinkClient.h"
#include "SinkProtocol.h"
#include "UniqueFd.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QuorvantaCameraDeviceSource;

// One producer connected to the sink socket: the handshake starts the sink, each frame message
// hands a shared buffer to the device and is answered once the buffer may be reused, and the end
// of the connection stops the sink.
class SinkSession {
public:
    SinkSession(UniqueFd connection, SinkClient client, QuorvantaCameraDeviceSource &device);
    ~SinkSession();
    SinkSession(const SinkSession &) = delete;
    SinkSession &operator=(const SinkSession &) = delete;

    int fd() const { return m_connection.get(); }
    bool started() const { return m_started; }
    // Handles the packets waiting on the connection, a bounded number per call; false once the
    // connection is over (closed by the producer or broken by a message outside the protocol).
    bool readPending();

private:
    enum class Read { Handled, Drained, Ended };
    Read readOne();
    bool handle(const SinkProtocol::ProducerMessage &message, std::vector<UniqueFd> &fds);
    bool handleHello(const SinkProtocol::Hello &hello);
    bool handleAddBuffer(const SinkProtocol::AddBuffer &addBuffer, std::vector<UniqueFd> &fds);
    bool handleFrame(const SinkProtocol::Frame &frame);
    bool reject(const std::string &reason);
    bool peerHungUp() const;
    bool send(const void *message, std::size_t size);

    UniqueFd m_connection;
    SinkClient m_client;
    QuorvantaCameraDeviceSource &m_device;
    bool m_started = false;
    std::array<std::unique_ptr<SharedFrameBuffer>, SinkProtocol::queueSize> m_buffers;
};
