#pragma once

#include "platform/UniqueFd.h"

#include <QByteArray>

#include <chrono>

// Messages over a Unix SOCK_SEQPACKET socket, each with at most one file descriptor beside it.
namespace UnixMessages {

// Sends the message, and the descriptor when it is valid (>= 0); false when the socket refuses.
// Never raises SIGPIPE.
bool send(int socket, const void *data, size_t size, int fd = -1);

struct Received
{
    enum class Outcome { Message, Ended, TimedOut, Failed };
    Outcome outcome = Outcome::Failed;
    QByteArray message;
    // The descriptor that came with the message, if any (further ones are closed).
    UniqueFd fd;
};

// Waits up to `within` for one message of at most `capacity` bytes; a longer one is Failed.
Received receive(int socket, size_t capacity, std::chrono::milliseconds within);

} // namespace UnixMessages
