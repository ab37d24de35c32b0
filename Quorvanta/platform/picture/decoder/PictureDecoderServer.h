#pragma once

#include "platform/UniqueFd.h"

#include <chrono>

// The picture decoder program's work: it answers the application's decode requests on its socket
// one at a time, until the socket ends or nothing comes for idleTime.
class PictureDecoderServer
{
public:
    // An idle decoder goes, giving its memory back; the next picture starts a new one.
    static constexpr std::chrono::seconds idleTime{30};

    explicit PictureDecoderServer(UniqueFd socket);

    // Serves until it should end; the program's exit code (DecoderMessages::ExitCode).
    int serve();

private:
    enum class Served { Answered, Stop, CapReached };
    Served serveOne();
    bool refuse(const char *reason);

    UniqueFd m_socket;
};
