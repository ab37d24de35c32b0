/*
 * Runs the protocol with one connected producer. readPending calls readOne until the socket is
 * drained, the packet limit is reached or the connection ends; readOne receives and decodes one
 * packet, and handle passes it to the matching handler. A hello must come first, then buffers,
 * then frames that name them. A handler's false travels up to readPending's caller, which is
 * expected to destroy the session. m_started records whether the device was told of the sink, so
 * the destructor knows whether to report its stop.
 */
#include "SinkSession.h"

#include "ExtensionLog.h"
#include "FrameLayout.h"
#include "QuorvantaCameraDeviceSource.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace {

// One descriptor is the most a valid message carries. Room for four lets a small excess be refused
// by the handlers, while a larger one sets MSG_CTRUNC.
constexpr std::size_t maxFdsPerPacket = 4;
// A producer that floods the socket must not keep the loop from the camera's own work; what is
// left is read on the next turn of the loop.
constexpr int maxPacketsPerTurn = 16;
// Larger than every message, so an oversized packet is seen as such rather than cut.
constexpr std::size_t packetCapacity = 64;

// Takes ownership of the received descriptors at once, so they are closed on whichever path the
// packet is refused.
std::vector<UniqueFd> takeFds(msghdr &header)
{
    std::vector<UniqueFd> fds;
    for (cmsghdr *control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control)) {
        if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_RIGHTS)
            continue;
        // The control length includes its header: two descriptors give CMSG_LEN(0) + 8 bytes,
        // hence a count of 2.
        const std::size_t count = (control->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t index = 0; index < count; ++index) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(control) + index * sizeof(int), sizeof(int));
            fds.emplace_back(fd);
        }
    }
    return fds;
}

} // namespace

SinkSession::SinkSession(UniqueFd connection, SinkClient client, QuorvantaCameraDeviceSource &device)
    : m_connection(std::move(connection)), m_client(client), m_device(device)
{
}

SinkSession::~SinkSession()
{
    // Without a completed hello the device never heard of this sink, and a stop would have no
    // matching start.
    if (!m_started)
        return;
    m_device.sinkStopped();
    ExtensionLog::info("sink stopped by pid " + std::to_string(m_client.pid));
}

bool SinkSession::readPending()
{
    for (int packet = 0; packet < maxPacketsPerTurn; ++packet) {
        switch (readOne()) {
        case Read::Handled:
            continue;
        case Read::Drained:
            return true;
        case Read::Ended:
            return false;
        }
    }
    // The limit was reached with the connection still good, so the session goes on.
    return true;
}

SinkSession::Read SinkSession::readOne()
{
    std::array<uint8_t, packetCapacity> packet{};
    // The control data is read through cmsghdr pointers, so the byte array needs that type's
    // alignment.
    alignas(cmsghdr) std::array<char, CMSG_SPACE(maxFdsPerPacket * sizeof(int))> controlBuffer{};
    iovec vector{packet.data(), packet.size()};
    msghdr header{};
    header.msg_iov = &vector;
    header.msg_iovlen = 1;
    header.msg_control = controlBuffer.data();
    header.msg_controllen = controlBuffer.size();

    const ssize_t size = recvmsg(m_connection.get(), &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    // Nothing to read, or an interrupted call, is no failure: the session stays and waits for the
    // next wakeup.
    if (size < 0 && (errno == EAGAIN || errno == EINTR))
        return Read::Drained;
    if (size < 0) {
        reject(std::string("receive failed: ") + std::strerror(errno));
        return Read::Ended;
    }
    // A packet may be empty, and then reads as 0 like the end of the connection.
    if (size == 0) {
        if (!peerHungUp())
            reject("empty packet");
        else if (!m_started)
            ExtensionLog::info("sink producer pid " + std::to_string(m_client.pid) + " left before hello");
        return Read::Ended;
    }
    // Done before the checks below, since even a truncated packet may have delivered descriptors
    // that must be closed.
    std::vector<UniqueFd> fds = takeFds(header);
    if (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) {
        reject("oversized message");
        return Read::Ended;
    }
    const auto message = SinkProtocol::decodeProducerMessage({packet.data(), std::size_t(size)});
    if (!message) {
        reject("unknown message");
        return Read::Ended;
    }
    return handle(*message, fds) ? Read::Handled : Read::Ended;
}

bool SinkSession::handle(const SinkProtocol::ProducerMessage &message, std::vector<UniqueFd> &fds)
{
    // Descriptors are only accepted with a buffer message. A hello is dealt with before the
    // m_started check, because it is the message that sets it.
    if (const auto *hello = std::get_if<SinkProtocol::Hello>(&message))
        return fds.empty() ? handleHello(*hello) : reject("descriptors with a hello");
    if (!m_started)
        return reject("message before hello");
    if (const auto *addBuffer = std::get_if<SinkProtocol::AddBuffer>(&message))
        return handleAddBuffer(*addBuffer, fds);
    if (!fds.empty())
        return reject("descriptors with a frame");
    return handleFrame(std::get<SinkProtocol::Frame>(message));
}

bool SinkSession::handleHello(const SinkProtocol::Hello &hello)
{
    if (m_started)
        return reject("second hello");
    if (hello.version != SinkProtocol::version || hello.width != FrameLayout::width
        || hello.height != FrameLayout::height || hello.fourcc != SinkProtocol::fourccNV12)
        return reject("unsupported version or format");
    const SinkProtocol::Welcome welcome{uint32_t(SinkProtocol::MessageType::Welcome), SinkProtocol::version,
                                        SinkProtocol::queueSize, SinkProtocol::buffersRequiredForStartup};
    // The device learns of the sink only once the welcome is sent. If sending fails, m_started
    // stays false and the destructor reports no stop.
    if (!send(&welcome, sizeof(welcome)))
        return false;
    m_started = true;
    m_device.sinkStarted(m_client);
    ExtensionLog::info("sink started by pid " + std::to_string(m_client.pid));
    return true;
}

bool SinkSession::handleAddBuffer(const SinkProtocol::AddBuffer &addBuffer, std::vector<UniqueFd> &fds)
{
    // Ids index the array directly, so with a queue of 6 the valid ones are 0 to 5.
    if (addBuffer.bufferId >= m_buffers.size())
        return reject("buffer id out of range");
    if (fds.size() != 1)
        return reject("buffer without exactly one descriptor");
    std::string error;
    auto buffer = SharedFrameBuffer::map(std::move(fds.front()), error);
    if (!buffer)
        return reject(error);
    // Reusing an id replaces the earlier buffer and unmaps it; a failed mapping leaves the earlier
    // one in place.
    m_buffers[addBuffer.bufferId] = std::move(buffer);
    return true;
}

bool SinkSession::handleFrame(const SinkProtocol::Frame &frame)
{
    // The id must be in range before it may index the array, and its slot must have been filled by
    // an earlier buffer message.
    if (frame.bufferId >= m_buffers.size() || !m_buffers[frame.bufferId])
        return reject("frame in an unknown buffer");
    const SinkFrameResult result = m_device.sinkBufferArrived(
        {m_buffers[frame.bufferId]->frame(), frame.sequence, {frame.ptsValue, frame.ptsTimescale}});
    // Frames that were not forwarded are answered as well. With no readers, for example, the
    // status is 1 and the host time 0, and the session continues.
    const SinkProtocol::FrameDone done{uint32_t(SinkProtocol::MessageType::FrameDone), frame.bufferId,
                                       frame.sequence, result.scheduledHostTimeNs, uint32_t(result.status), 0};
    return send(&done, sizeof(done));
}

// Always returns false, so a handler can log the reason and end the session in one statement.
bool SinkSession::reject(const std::string &reason)
{
    ExtensionLog::error("sink producer pid " + std::to_string(m_client.pid) + " dropped: " + reason);
    return false;
}

bool SinkSession::peerHungUp() const
{
    // The zero timeout makes poll return at once. POLLRDHUP must be asked for, while POLLHUP is
    // reported regardless.
    pollfd state{m_connection.get(), POLLRDHUP, 0};
    return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLHUP | POLLRDHUP)) != 0;
}

// Answers are small and few; a full socket means the producer stopped reading them.
bool SinkSession::send(const void *message, std::size_t size)
{
    // MSG_NOSIGNAL turns a vanished producer into an error return instead of a SIGPIPE that would
    // end the process.
    const ssize_t sent = ::send(m_connection.get(), message, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent == ssize_t(size))
        return true;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return reject("stopped reading its answers");
    return reject(sent < 0 ? std::string("send failed: ") + std::strerror(errno) : std::string("answer cut short"));
}
