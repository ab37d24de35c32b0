/*
 * Sends and receives single messages on a Unix socket, with a descriptor carried as SCM_RIGHTS
 * control data. A receive first polls against a deadline, then reads once, takes ownership of a
 * descriptor and finally classifies the result. Message bytes are handed over only with the
 * outcome Message.
 */
#include "platform/UnixMessages.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace UnixMessages {

namespace {

// Sizes the receiving control buffer; control data that does not fit sets MSG_CTRUNC, and the
// message is then Failed.
constexpr size_t mostFds = 4;

// Keeps the first descriptor of the message and closes any other.
UniqueFd takeFds(msghdr &header)
{
    UniqueFd first;
    for (cmsghdr *control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control)) {
        if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_RIGHTS)
            continue;
        // cmsg_len includes the header, so it is subtracted first: with 4-byte ints, 8 bytes of
        // payload mean two descriptors.
        const size_t count = (control->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t index = 0; index < count; ++index) {
            int fd = -1;
            // Copied bytewise because the payload is not guaranteed to be aligned for int.
            std::memcpy(&fd, CMSG_DATA(control) + index * sizeof(int), sizeof(int));
            if (first.isValid())
                ::close(fd);
            else
                first.reset(fd);
        }
    }
    return first;
}

// Waits for the socket to be readable; false on timeout or error (outcome set).
bool readable(int socket, std::chrono::milliseconds within, Received &received)
{
    // Fixed once, so that signals interrupting poll cannot lengthen the total wait.
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{socket, POLLIN, 0};
        // Clamped at 0 because a negative timeout would make poll wait without limit.
        const int ready = poll(&waiting, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        // A hangup or socket error also counts as ready; the recvmsg that follows tells which it
        // was.
        if (ready > 0)
            return true;
        if (ready == 0) {
            received.outcome = Received::Outcome::TimedOut;
            return false;
        }
        if (errno != EINTR) {
            received.outcome = Received::Outcome::Failed;
            return false;
        }
    }
}

} // namespace

bool send(int socket, const void *data, size_t size, int fd)
{
    iovec part{const_cast<void *>(data), size};
    // The alignment lets the CMSG macros treat these bytes as a cmsghdr.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    ssize_t sent;
    do
        sent = sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == ssize_t(size);
}

Received receive(int socket, size_t capacity, std::chrono::milliseconds within)
{
    Received received;
    if (!readable(socket, within, received))
        return received;
    // One byte more than a message may have, so a longer one shows as cut.
    QByteArray buffer(qsizetype(capacity + 1), Qt::Uninitialized);
    iovec part{buffer.data(), size_t(buffer.size())};
    alignas(cmsghdr) char control[CMSG_SPACE(mostFds * sizeof(int))] = {};
    msghdr header{};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof(control);
    ssize_t got;
    // MSG_CMSG_CLOEXEC keeps received descriptors from leaking into programs started with exec.
    do
        got = recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    const bool reset = got < 0 && errno == ECONNRESET;
    // Done before the outcome is judged, so a descriptor that came with a rejected message still
    // has an owner to close it.
    if (got >= 0)
        received.fd = takeFds(header);
    // Zero bytes is how the end of the connection reads, so an empty message would count as Ended
    // too.
    if (got == 0 || reset) {
        received.outcome = Received::Outcome::Ended;
    } else if (got < 0 || size_t(got) > capacity || (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
        // With a capacity of 100 the buffer holds 101 bytes, so a message of 101 fails on its size
        // and a longer one on MSG_TRUNC as well.
        received.outcome = Received::Outcome::Failed;
    } else {
        buffer.truncate(got);
        received.message = std::move(buffer);
        received.outcome = Received::Outcome::Message;
    }
    return received;
}

} // namespace UnixMessages
