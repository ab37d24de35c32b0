/*
 * Starts the decoder program with one socket for each lane and turns an exchange on a lane into a
 * picture or a Failure. A decode sends its request together with the picture's descriptor, then
 * waits for two messages in order: first Taken, then the reply. Whichever wait fails also ends the
 * program through endStatus, so a failure on one lane ends the decode on the other too. The lanes
 * have a socket each but share the one program and its exit status.
 */
#include "platform/picture/PictureDecoderProcess.h"

#include "platform/UnixMessages.h"
#include "platform/picture/DecoderMessages.h"
#include "platform/picture/DecoderReplies.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Failure = PictureDecoderProcess::Failure;
using Kind = Failure::Kind;

// The program finds its lanes' sockets from this descriptor on.
constexpr int firstLaneFd = 3;
// An ending decoder closes its sockets as it exits: this is ample for it to be gone.
constexpr std::chrono::milliseconds exitGrace{2000};

// Reads errno as it stands at the call, which is why spawn leaves its own error there.
QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// The program with a fresh signal state and only its lanes' sockets as descriptors 3 and 4
// besides the standard ones (every other descriptor of ours is close-on-exec or closed by it).
bool spawn(const QString &program, const std::array<UniqueFd, PictureDecoderProcess::lanes> &theirs, pid_t *pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The copies dup2 makes are not close-on-exec, unlike the originals: lane 0 arrives as
    // descriptor 3, lane 1 as 4.
    for (int lane = 0; lane < PictureDecoderProcess::lanes; ++lane)
        posix_spawn_file_actions_adddup2(&actions, theirs[size_t(lane)].get(), firstLaneFd + lane);
    sigset_t none;
    sigset_t all;
    // Blocked and ignored signals would otherwise carry over into the new program, so it starts
    // with none blocked and each at its default action.
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray path = QFile::encodeName(program);
    char *const arguments[] = {const_cast<char *>(path.constData()), nullptr};
    const int failed = posix_spawn(pid, path.constData(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error rather than setting errno; it is stored after the destroy
    // calls so that they cannot change it.
    errno = failed;
    return failed == 0;
}

// The signal is looked at first, as an exit code means something only for a program that exited by
// itself.
QString statusText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1 (%2)").arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    return QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
}

} // namespace

PictureDecoderProcess::PictureDecoderProcess(pid_t pid, std::array<UniqueFd, lanes> sockets)
    : m_pid(pid)
    , m_sockets(std::move(sockets))
    , m_exit(pid)
{
}

// Waits for nothing: a program still running is killed now, while the sockets are still open.
PictureDecoderProcess::~PictureDecoderProcess()
{
    endStatus(std::chrono::milliseconds(0));
}

std::unique_ptr<PictureDecoderProcess> PictureDecoderProcess::start(const QString &program, QString *why)
{
    std::array<UniqueFd, lanes> ours;
    std::array<UniqueFd, lanes> theirs;
    for (size_t lane = 0; lane < size_t(lanes); ++lane) {
        int pair[2];
        // Sequenced packets keep message boundaries, so one receive yields one whole message, and
        // the other end's closing still shows.
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
            *why = errnoText("socketpair");
            return nullptr;
        }
        ours[lane].reset(pair[0]);
        // Above the lanes' own numbers, so no dup2 lands a socket on itself (it would stay
        // close-on-exec) or on a socket still to be placed.
        theirs[lane].reset(fcntl(pair[1], F_DUPFD_CLOEXEC, firstLaneFd + lanes));
        ::close(pair[1]);
        if (!theirs[lane].isValid()) {
            *why = errnoText("socketpair");
            return nullptr;
        }
    }
    pid_t pid = 0;
    if (!spawn(program, theirs, &pid)) {
        *why = errnoText("starting the picture decoder");
        return nullptr;
    }
    // Our copies of the decoder's ends close as this returns. Were they kept open, a decoder's
    // exit would not show on our sockets and a wait would last until its timeout.
    return std::unique_ptr<PictureDecoderProcess>(new PictureDecoderProcess(pid, std::move(ours)));
}

// For a program that still runs but cannot be relied on: it is killed without grace before the
// failure is returned.
Failure PictureDecoderProcess::stop(Kind kind, const QString &reason)
{
    endStatus(std::chrono::milliseconds(0));
    return {kind, reason};
}

Failure PictureDecoderProcess::failureAfterEnd()
{
    // The grace lets the program finish exiting with its own code. Killed too early, one that had
    // reached its cap would be reported as Crashed.
    const int status = endStatus(exitGrace);
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case DecoderMessages::capReached:
            return {Kind::CapReached, QStringLiteral("the picture decoder reached its memory cap")};
        case DecoderMessages::unusable:
            return {Kind::Unusable, QStringLiteral("the picture decoder could not set its memory cap")};
        default:
            break;
        }
    }
    // A signal or any other exit code counts as a crash, even code 0, since a reply was still
    // owed.
    return {Kind::Crashed, QStringLiteral("the picture decoder ended (%1)").arg(statusText(status))};
}

// Nothing returned means the picture was taken. From then on the program's end is put down to the
// decode, no longer to EndedUnasked.
std::optional<Failure> PictureDecoderProcess::awaitTaken(int socket, std::chrono::milliseconds within)
{
    using Outcome = UnixMessages::Received::Outcome;
    const auto received = UnixMessages::receive(socket, sizeof(DecoderMessages::Taken), within);
    if (received.outcome == Outcome::TimedOut)
        return stop(Kind::TimedOut, QStringLiteral("the picture decoder did not take the picture"));
    if (received.outcome != Outcome::Message) {
        // The status is not looked at: an end before Taken is EndedUnasked whatever the exit code.
        endStatus(exitGrace);
        return Failure{Kind::EndedUnasked, QStringLiteral("the picture decoder ended before it took the picture")};
    }
    DecoderMessages::Taken taken;
    // Copied only when the size matches exactly; the check below tests the size first, so magic is
    // never read from an unfilled struct.
    if (size_t(received.message.size()) == sizeof(taken))
        std::memcpy(&taken, received.message.constData(), sizeof(taken));
    if (size_t(received.message.size()) != sizeof(taken) || taken.magic != DecoderMessages::takenMagic)
        return stop(Kind::Unusable, QStringLiteral("the picture decoder's answer is not one"));
    return std::nullopt;
}

tl::expected<DecodedPicture, Failure> PictureDecoderProcess::awaitReply(int socket, std::chrono::milliseconds within)
{
    using Outcome = UnixMessages::Received::Outcome;
    const auto received = UnixMessages::receive(socket, sizeof(DecoderMessages::Reply) + DecoderMessages::largestReason, within);
    if (received.outcome == Outcome::TimedOut)
        return tl::unexpected(stop(Kind::TimedOut, QStringLiteral("the picture decoder did not answer within %1 s").arg(within.count() / 1000.0)));
    if (received.outcome != Outcome::Message)
        return tl::unexpected(failureAfterEnd());
    auto decoded = DecoderReplies::read(received.message, received.fd.get());
    // A refusal is a readable reply and passes through below; only a reply that cannot be read
    // costs the program its life.
    if (!decoded)
        return tl::unexpected(stop(Kind::Unusable, decoded.error()));
    return std::move(*decoded);
}

tl::expected<DecodedPicture, Failure> PictureDecoderProcess::decode(int lane, int bytes, QSize fit, QSize shown, std::chrono::milliseconds within)
{
    const int socket = m_sockets[size_t(lane)].get();
    DecoderMessages::Request request;
    // An invalid size travels as -1 by -1, which keeps it apart from a valid size of 0.
    request.fitWidth = fit.isValid() ? fit.width() : -1;
    request.fitHeight = fit.isValid() ? fit.height() : -1;
    request.shownWidth = shown.isValid() ? shown.width() : -1;
    request.shownHeight = shown.isValid() ? shown.height() : -1;
    // Set before sending, so both waits share one allowance: with 10 s in all and Taken after 4 s,
    // the reply has 6 s left.
    const auto deadline = std::chrono::steady_clock::now() + within;
    // A decoder that has gone refuses the message or leaves it unread: either shows as its end.
    UnixMessages::send(socket, &request, sizeof(request), bytes);
    if (const std::optional<Failure> failure = awaitTaken(socket, within))
        return tl::unexpected(*failure);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Taken may arrive right at the deadline, leaving a negative remainder; it becomes a wait of
    // zero.
    return awaitReply(socket, std::max(left, std::chrono::milliseconds(0)));
}
