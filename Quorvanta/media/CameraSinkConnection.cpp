/*
 * Speaks the producer's side of a local socket protocol that passes video frames through shared
 * memory. open() connects, exchanges Hello and Welcome in handshake(), and shares the buffers in
 * addBuffers(). After that the owner takes an id from freeBuffer(), fills that buffer and calls
 * sendFrame(), which marks it in flight until readAnswers() sees its FrameDone. A failed send or
 * an unexpected answer sets m_broken for good, after which freeBuffer() offers nothing.
 */
#include "media/CameraSinkConnection.h"

#include "media/CameraFrameFitter.h"
#include "platform/UnixMessages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket's messages, in host byte order, as the camera program's README lays them out.
enum : uint32_t { helloType = 1, addBufferType = 2, frameType = 3, welcomeType = 101, frameDoneType = 102, busyType = 103 };
constexpr uint32_t protocolVersion = 1;
constexpr uint32_t fourccNV12 = 0x3231564e;
constexpr int64_t nanosecondsPerSecond = 1000000000;

struct Hello {
    uint32_t type, version, width, height, fourcc;
};
struct AddBuffer {
    uint32_t type, bufferId;
};
struct Frame {
    uint32_t type, bufferId;
    uint64_t sequence;
    int64_t ptsValue;
    int32_t ptsTimescale;
    uint32_t reserved;
};
struct FrameDone {
    uint32_t type, bufferId;
    uint64_t sequence, hostTimeNs;
    uint32_t status, reserved;
};
// The structs go over the socket as raw memory, so their sizes must match the protocol with no
// padding: Frame is 4 + 4 + 8 + 8 + 4 + 4 = 32 bytes.
static_assert(sizeof(Hello) == 20 && sizeof(AddBuffer) == 8 && sizeof(Frame) == 32 && sizeof(FrameDone) == 32);

// Reads errno, so it must be called before another system call can change it.
QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

// Also cleans up after a failed open(), when some buffers may still be null and the socket may
// still be -1.
CameraSinkConnection::~CameraSinkConnection()
{
    for (uint8_t *buffer : m_buffers)
        if (buffer)
            munmap(buffer, CameraFrameFitter::frameBytes);
    if (m_socket >= 0)
        close(m_socket);
}

QString CameraSinkConnection::defaultSocketPath()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("quorvanta-camera.sock"));
}

tl::expected<std::unique_ptr<CameraSinkConnection>, QString> CameraSinkConnection::open(const QString &socketPath,
                                                                                         int timeoutMs)
{
    std::unique_ptr<CameraSinkConnection> connection(new CameraSinkConnection);
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path completely is refused too, which leaves room for the terminating
    // zero that the cleared struct supplies.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return tl::unexpected(QStringLiteral("no usable socket path"));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // SOCK_SEQPACKET keeps message boundaries, so one recv() yields one message and its length can
    // be checked against the expected struct.
    connection->m_socket = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (connection->m_socket < 0)
        return tl::unexpected(errnoText("socket"));
    if (::connect(connection->m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return tl::unexpected(errnoText("connect"));
    if (auto shaken = connection->handshake(timeoutMs); !shaken)
        return tl::unexpected(shaken.error());
    if (auto added = connection->addBuffers(); !added)
        return tl::unexpected(added.error());
    return connection;
}

tl::expected<void, QString> CameraSinkConnection::handshake(int timeoutMs)
{
    const Hello hello{helloType, protocolVersion, CameraFrameFitter::outWidth, CameraFrameFitter::outHeight, fourccNV12};
    // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
    // process.
    if (send(m_socket, &hello, sizeof(hello), MSG_NOSIGNAL) != ssize_t(sizeof(hello)))
        return tl::unexpected(errnoText("send Hello"));
    pollfd waiting{m_socket, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) <= 0)
        return tl::unexpected(QStringLiteral("no Welcome"));
    // Larger than the 16 bytes of a Welcome, so that a longer message shows up as a wrong length
    // instead of being cut to a matching one.
    uint32_t answer[16] = {};
    const ssize_t got = recv(m_socket, answer, sizeof(answer), 0);
    if (got == 4 && answer[0] == busyType)
        return tl::unexpected(QStringLiteral("busy: another producer is connected"));
    // The third word must be at least bufferCount, since addBuffers() goes on to register all six.
    if (got != 16 || answer[0] != welcomeType || answer[1] != protocolVersion || answer[2] < bufferCount)
        return tl::unexpected(QStringLiteral("unexpected answer to Hello"));
    return {};
}

tl::expected<void, QString> CameraSinkConnection::addBuffers()
{
    for (int id = 0; id < bufferCount; ++id) {
        const int fd = memfd_create("quorvanta-camera-frame", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0)
            return tl::unexpected(errnoText("memfd_create"));
        // The size is set first, then sealed against shrinking: touching a mapped page beyond the
        // end of a shortened file would raise SIGBUS.
        const bool ready = ftruncate(fd, off_t(CameraFrameFitter::frameBytes)) == 0
                           && fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK) == 0;
        void *mapped = ready ? mmap(nullptr, CameraFrameFitter::frameBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                             : MAP_FAILED;
        const AddBuffer message{addBufferType, uint32_t(id)};
        const bool sent = mapped != MAP_FAILED && UnixMessages::send(m_socket, &message, sizeof(message), fd);
        // Captured before close(), which may overwrite errno. The text is used only if a step
        // above failed.
        const QString failure = errnoText("buffer");
        // The mapping and the descriptor passed to the peer keep the memory alive without this
        // one.
        close(fd);
        // Stored even when sending failed, so that the destructor unmaps it.
        if (mapped != MAP_FAILED)
            m_buffers[size_t(id)] = static_cast<uint8_t *>(mapped);
        if (!sent)
            return tl::unexpected(failure);
    }
    return {};
}

// Drains the answers that have arrived without blocking; an empty queue is the normal way out. A
// return of 0 means the peer closed the connection, and bufferId is checked before it indexes
// m_inFlight.
void CameraSinkConnection::readAnswers()
{
    FrameDone done{};
    for (;;) {
        const ssize_t got = recv(m_socket, &done, sizeof(done), MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0 || got != ssize_t(sizeof(done)) || done.type != frameDoneType || done.bufferId >= bufferCount) {
            m_broken = true;
            return;
        }
        m_inFlight[done.bufferId] = false;
        // Adds 1 for status 0 and nothing otherwise; the buffer is free again in both cases.
        m_forwarded += done.status == 0;
    }
}

int CameraSinkConnection::freeBuffer()
{
    if (m_broken)
        return -1;
    readAnswers();
    for (int id = 0; id < bufferCount; ++id)
        if (!m_inFlight[size_t(id)])
            return id;
    return -1;
}

bool CameraSinkConnection::sendFrame(int id, uint64_t ptsNs)
{
    // The sequence starts at 1 and advances even if the send fails. With a timescale of
    // 1000000000, which still fits in int32_t, ptsNs goes out unconverted.
    const Frame frame{frameType, uint32_t(id), ++m_sequence, int64_t(ptsNs), int32_t(nanosecondsPerSecond), 0};
    // MSG_DONTWAIT keeps a peer that stopped reading from stalling the caller; a full socket queue
    // therefore also counts as broken.
    if (send(m_socket, &frame, sizeof(frame), MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(sizeof(frame))) {
        m_broken = true;
        return false;
    }
    m_inFlight[size_t(id)] = true;
    return true;
}
