/*
 * Plays the producer's side of the sink protocol over a Unix packet socket. Requests are built
 * field by field in host byte order, starting with a 32-bit type: 1 for hello, 2 for a buffer, 3
 * for a frame; answers start with 101 or 102. Pixels never travel through the socket: a buffer is
 * passed once as a memfd, the test writes into its own mapping of it, and a frame packet only
 * names the id. The object owns the socket and the mappings.
 */
#include "TestSinkProducer.h"

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

void put32(std::vector<uint8_t> &packet, uint32_t value)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(&value);
    packet.insert(packet.end(), bytes, bytes + 4);
}

void put64(std::vector<uint8_t> &packet, uint64_t value)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(&value);
    packet.insert(packet.end(), bytes, bytes + 8);
}

// Copies rather than casts because the offset into a byte vector need not be aligned for T. The
// caller checks the packet's size first.
template <typename T>
T get(const std::vector<uint8_t> &packet, std::size_t offset)
{
    T value{};
    std::memcpy(&value, packet.data() + offset, sizeof(T));
    return value;
}

} // namespace

TestSinkProducer::TestSinkProducer(int connectedFd) : m_fd(connectedFd) {}

// The source is left with -1 and no mappings, so its destructor neither closes the socket nor
// unmaps memory now owned here.
TestSinkProducer::TestSinkProducer(TestSinkProducer &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_buffers(std::move(other.m_buffers))
{
}

TestSinkProducer::~TestSinkProducer()
{
    for (const Mapped &buffer : m_buffers)
        munmap(buffer.data, buffer.size);
    if (m_fd >= 0)
        close(m_fd);
}

TestSinkProducer TestSinkProducer::connectTo(const std::string &path)
{
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is held back so that the zeroed structure keeps its terminator.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        close(fd);
        return TestSinkProducer(-1);
    }
    return TestSinkProducer(fd);
}

bool TestSinkProducer::sendHello(uint32_t version, uint32_t width, uint32_t height)
{
    std::vector<uint8_t> packet;
    put32(packet, 1);
    put32(packet, version);
    put32(packet, width);
    put32(packet, height);
    put32(packet, 0x3231564e);
    return sendRaw(packet);
}

bool TestSinkProducer::addBuffer(uint32_t bufferId, std::size_t size, bool sealed)
{
    // Without MFD_ALLOW_SEALING the seal below would be refused.
    const int memfd = memfd_create("camera-test-frame", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memfd < 0 || ftruncate(memfd, off_t(size)) != 0)
        return false;
    // The seal promises the receiver that the file cannot be truncated under its mapping, where a
    // read would raise SIGBUS.
    if (sealed)
        fcntl(memfd, F_ADD_SEALS, F_SEAL_SHRINK);
    // MAP_SHARED makes later writes through buffer() visible to the process that receives the
    // descriptor.
    void *data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, memfd, 0);
    m_buffers.push_back({bufferId, static_cast<uint8_t *>(data), size});

    std::vector<uint8_t> packet;
    put32(packet, 2);
    put32(packet, bufferId);
    iovec vector{packet.data(), packet.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr header{};
    header.msg_iov = &vector;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof(control);
    cmsghdr *rights = CMSG_FIRSTHDR(&header);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(rights), &memfd, sizeof(int));
    const bool sent = sendmsg(m_fd, &header, MSG_NOSIGNAL) == ssize_t(packet.size());
    // The message in flight holds its own reference to the file, and so does the mapping, so the
    // local descriptor is no longer needed.
    close(memfd);
    return sent;
}

uint8_t *TestSinkProducer::buffer(uint32_t bufferId)
{
    for (const Mapped &buffer : m_buffers) {
        if (buffer.id == bufferId)
            return buffer.data;
    }
    return nullptr;
}

// The packet is 32 bytes: type at 0, buffer id at 4, sequence at 8, time at 16, timescale at 24
// and a zero word at 28.
bool TestSinkProducer::sendFrame(uint32_t bufferId, uint64_t sequence, int64_t ptsValue, int32_t ptsTimescale)
{
    std::vector<uint8_t> packet;
    put32(packet, 3);
    put32(packet, bufferId);
    put64(packet, sequence);
    put64(packet, uint64_t(ptsValue));
    put32(packet, uint32_t(ptsTimescale));
    put32(packet, 0);
    return sendRaw(packet);
}

bool TestSinkProducer::sendRaw(const std::vector<uint8_t> &packet)
{
    // MSG_NOSIGNAL turns a closed peer into a false result instead of a SIGPIPE that would end the
    // test program.
    return send(m_fd, packet.data(), packet.size(), MSG_NOSIGNAL) == ssize_t(packet.size());
}

std::optional<std::vector<uint8_t>> TestSinkProducer::readPacket(std::chrono::milliseconds timeout)
{
    pollfd watched{m_fd, POLLIN, 0};
    if (poll(&watched, 1, int(timeout.count())) <= 0)
        return std::nullopt;
    std::vector<uint8_t> packet(64);
    const ssize_t size = recv(m_fd, packet.data(), packet.size(), 0);
    // End of stream and a receive error both become an empty packet. The 64 bytes are ample for
    // the answers of 16 and 32 bytes.
    packet.resize(size > 0 ? std::size_t(size) : 0);
    return packet;
}

std::optional<TestSinkProducer::Welcome> TestSinkProducer::readWelcome()
{
    const auto packet = readPacket();
    if (!packet || packet->size() != 16 || get<uint32_t>(*packet, 0) != 101)
        return std::nullopt;
    return Welcome{get<uint32_t>(*packet, 4), get<uint32_t>(*packet, 8), get<uint32_t>(*packet, 12)};
}

std::optional<TestSinkProducer::FrameDone> TestSinkProducer::readFrameDone()
{
    const auto packet = readPacket();
    if (!packet || packet->size() != 32 || get<uint32_t>(*packet, 0) != 102)
        return std::nullopt;
    return FrameDone{get<uint32_t>(*packet, 4), get<uint64_t>(*packet, 8), get<uint64_t>(*packet, 16),
                     get<uint32_t>(*packet, 24)};
}

// Answers still queued ahead of the end are read and thrown away. Each read has its own timeout,
// and the first one to expire gives false.
bool TestSinkProducer::closedByPeer()
{
    for (;;) {
        const auto packet = readPacket();
        if (!packet)
            return false;
        if (packet->empty())
            return true;
    }
}
