#pragma once

#include "platform/UniqueFd.h"
#include "platform/picture/ChildExit.h"
#include "platform/picture/DecodedPicture.h"

#include <QSize>
#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <tl/expected.hpp>

// One running picture decoder program. It serves two lanes, each a socket pair on which it
// decodes one picture at a time, so two pictures may be decoded at once under its one memory cap.
// Each lane is used by one thread at a time; the two may be used from two threads at once.
class PictureDecoderProcess
{
public:
    static constexpr int lanes = 2;

    // Why a decode brought no picture or refusal. The decoder is gone afterwards.
    struct Failure
    {
        enum class Kind {
            // It ended before it took the picture (gone idle, say): the picture may go to a new one.
            EndedUnasked,
            CapReached,
            Crashed,
            TimedOut,
            Unusable,
        };
        Kind kind;
        QString reason;
    };

    ~PictureDecoderProcess();
    PictureDecoderProcess(const PictureDecoderProcess &) = delete;
    PictureDecoderProcess &operator=(const PictureDecoderProcess &) = delete;

    // Starts the program; null when it cannot be started (the reason in `why`).
    static std::unique_ptr<PictureDecoderProcess> start(const QString &program, QString *why);

    pid_t pid() const { return m_pid; }
    // Whether the program has ended (idle, killed or crashed): it takes no more pictures.
    bool hasEnded() const { return m_exit.status().has_value(); }

    // Kills the program; a decode under way on another thread ends with it.
    void end() { endStatus(std::chrono::milliseconds(0)); }

    // Sends the picture (a sealed memfd of its bytes) on the lane and waits up to `within` for
    // its answer: no larger than fit, and maybe smaller, where that is cheaper, down to `shown`.
    tl::expected<DecodedPicture, Failure> decode(int lane, int bytes, QSize fit, QSize shown, std::chrono::milliseconds within);

private:
    PictureDecoderProcess(pid_t pid, std::array<UniqueFd, lanes> sockets);
    std::optional<Failure> awaitTaken(int socket, std::chrono::milliseconds within);
    tl::expected<DecodedPicture, Failure> awaitReply(int socket, std::chrono::milliseconds within);
    Failure failureAfterEnd();
    Failure stop(Failure::Kind kind, const QString &reason);
    // How the program ended, waiting at most `within` for it to end by itself before it is
    // killed.
    int endStatus(std::chrono::milliseconds within) { return m_exit.statusAfter(within); }

    const pid_t m_pid;
    const std::array<UniqueFd, lanes> m_sockets;
    ChildExit m_exit;
};
