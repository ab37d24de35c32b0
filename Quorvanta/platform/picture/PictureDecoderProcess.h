#pragma once

#include "platform/UniqueFd.h"
#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <tl/expected.hpp>

// One running picture decoder program, spoken to over a socket pair: it decodes one picture at a
// time. Used by one thread at a time (PictureDecoderPool hands it out).
class PictureDecoderProcess
{
public:
    // Why a decode brought no answer; the decoder is gone afterwards.
    struct Failure
    {
        enum class Kind {
            // It ended before it took the request (gone idle, say): the request may go to a new one.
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
    // Whether the program has ended (idle, killed or crashed) and cannot take a request.
    bool hasEnded();

    // Sends the picture and waits up to `within` for its answer.
    tl::expected<DecodedPicture, Failure> decode(const QByteArray &bytes, QSize fit, std::chrono::milliseconds within);

private:
    PictureDecoderProcess(pid_t pid, UniqueFd socket);
    // Waits for the decoder to say it took the request.
    std::optional<Failure> awaitTaken(std::chrono::milliseconds within);
    tl::expected<DecodedPicture, Failure> awaitReply(std::chrono::milliseconds within);
    Failure failureAfterEnd();
    Failure stop(Failure::Kind kind, const QString &reason);
    // Reaps the program, waiting at most `within` for it to end by itself before it is killed.
    int reap(std::chrono::milliseconds within);

    pid_t m_pid;
    UniqueFd m_socket;
    bool m_reaped = false;
};
