/*
 * Listens on a Unix socket and lets one producer at a time feed the device. The listener's watch
 * leads to acceptPending and admit, which checks the peer and creates the session; the session's
 * watch then leads to readSession. The session ends when its connection is over, when no hello
 * comes in time, or when this object is destroyed. The device and the loop are held by reference
 * and must outlive this object.
 */
#include "QuorvantaCameraStreamSink.h"

#include "CameraIdentity.h"
#include "ExtensionLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

QuorvantaCameraStreamSink::QuorvantaCameraStreamSink(QuorvantaCameraDeviceSource &device, EventLoop &loop)
    : m_device(device), m_loop(loop)
{
}

QuorvantaCameraStreamSink::~QuorvantaCameraStreamSink()
{
    endSession();
    // The listener is valid only after listen succeeded, so a failed listen never removes a path
    // here.
    if (m_listener.valid())
        ::unlink(m_path.c_str());
}

std::optional<std::string> QuorvantaCameraStreamSink::defaultSocketPath()
{
    const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || runtimeDir[0] != '/')
        return std::nullopt;
    return std::string(runtimeDir) + "/" + std::string(CameraIdentity::sinkSocketName);
}

bool QuorvantaCameraStreamSink::listen(const std::string &path, std::string &error)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with the 108 bytes Linux gives sun_path, 107 characters
    // is the longest path.
    if (path.size() >= sizeof(address.sun_path)) {
        error = "socket path too long: " + path;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    UniqueFd listener(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener.valid()) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    struct stat existing {};
    // A socket file left by an earlier run would make bind fail. Anything other than a socket is
    // kept, and bind then reports the error.
    if (::lstat(path.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode))
        ::unlink(path.c_str());
    // Created 0600 from the start: no moment in which another user could connect.
    const mode_t previousMask = ::umask(0177);
    // The umask belongs to the whole process, so it is restored right after bind.
    const int bound = ::bind(listener.get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    ::umask(previousMask);
    if (bound != 0 || ::listen(listener.get(), 4) != 0) {
        error = "bind " + path + ": " + std::strerror(errno);
        return false;
    }
    m_path = path;
    m_listener = std::move(listener);
    m_listenerWatch = m_loop.watchReadable(m_listener.get(), [this] { acceptPending(); });
    return true;
}

void QuorvantaCameraStreamSink::acceptPending()
{
    // Takes all waiting connections until accept4 fails; the non-blocking listener makes that
    // happen once the queue is empty.
    for (;;) {
        UniqueFd connection(::accept4(m_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.valid())
            return;
        admit(std::move(connection));
    }
}

void QuorvantaCameraStreamSink::admit(UniqueFd connection)
{
    ucred peer{};
    socklen_t peerSize = sizeof(peer);
    if (::getsockopt(connection.get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::geteuid()) {
        ExtensionLog::error("sink connection refused: peer pid " + std::to_string(peer.pid) + " runs as uid "
                            + std::to_string(peer.uid));
        return;
    }
    // The place counts as taken from admission on, not only after the hello. The busy answer is
    // sent without waiting, and the connection closes on return.
    if (m_session) {
        const SinkProtocol::Busy busy{uint32_t(SinkProtocol::MessageType::Busy)};
        ::send(connection.get(), &busy, sizeof(busy), MSG_NOSIGNAL | MSG_DONTWAIT);
        ExtensionLog::info("sink busy: turned away pid " + std::to_string(peer.pid));
        return;
    }
    m_session = std::make_unique<SinkSession>(std::move(connection), SinkClient{peer.pid, peer.uid}, m_device);
    m_sessionWatch = m_loop.watchReadable(m_session->fd(), [this] { readSession(); });
    m_helloDeadline = m_loop.runAfter(helloTimeout, [this, pid = peer.pid] {
        ExtensionLog::error("sink producer pid " + std::to_string(pid) + " dropped: no hello within "
                            + std::to_string(helloTimeout.count()) + " s");
        endSession();
    });
}

void QuorvantaCameraStreamSink::readSession()
{
    if (!m_session->readPending()) {
        endSession();
        return;
    }
    // Only a completed hello lifts the deadline; later calls find it already empty.
    if (m_session->started())
        m_helloDeadline.reset();
}

void QuorvantaCameraStreamSink::endSession()
{
    // The watch goes before the session, because the session owns the descriptor being watched.
    // Destroying a started session also tells the device that the sink stopped.
    m_helloDeadline.reset();
    m_sessionWatch.reset();
    m_session.reset();
}
