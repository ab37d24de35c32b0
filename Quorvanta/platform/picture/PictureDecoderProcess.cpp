#include "platform/picture/PictureDecoderProcess.h"

#include "platform/UnixMessages.h"
#include "platform/picture/DecoderMessages.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/SealedMemory.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace {

using Failure = PictureDecoderProcess::Failure;
using Kind = Failure::Kind;

constexpr int childSocketFd = 3;
// An ending decoder closes its socket as it exits: this is ample for it to be gone.
constexpr std::chrono::milliseconds exitGrace{2000};

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// The program with a fresh signal state and only its socket as descriptor 3 besides the standard
// ones (every other descriptor of ours is close-on-exec or closed by the program).
bool spawn(const QString &program, int childSocket, pid_t *pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, childSocket, childSocketFd);
    sigset_t none;
    sigset_t all;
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
    errno = failed;
    return failed == 0;
}

QString statusText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("killed by signal %1 (%2)").arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    return QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
}

struct MappedPixels
{
    const uchar *data;
    size_t size;

    static void unmap(void *info)
    {
        const auto *mapping = static_cast<MappedPixels *>(info);
        SealedMemory::View::unmap(mapping->data, mapping->size);
        delete mapping;
    }
};

// The pixels of a decoded picture, as a picture that unmaps them when its last copy goes.
std::optional<QImage> pictureFrom(const DecoderMessages::Reply &reply, int fd)
{
    const QSize size(reply.width, reply.height);
    const qint64 rowBytes = qint64(reply.width) * PictureFit::pixelBytes;
    if (size.isEmpty() || reply.bytesPerLine < rowBytes || reply.bytesPerLine % 4 != 0)
        return std::nullopt;
    const qint64 bytes = qint64(reply.bytesPerLine) * reply.height;
    if (PictureFit::bytesOf(size) > PictureBudget::largestPicture || bytes > 2 * PictureBudget::largestPicture)
        return std::nullopt;
    SealedMemory::View view = SealedMemory::View::of(fd, size_t(bytes), size_t(bytes));
    if (!view.isValid())
        return std::nullopt;
    // The picture starts where the mapping does; its cleanup unmaps the whole.
    auto *mapping = new MappedPixels{view.data(), view.size()};
    view.release();
    return QImage(mapping->data, reply.width, reply.height, reply.bytesPerLine,
                  reply.hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32, &MappedPixels::unmap, mapping);
}

} // namespace

PictureDecoderProcess::PictureDecoderProcess(pid_t pid, UniqueFd socket)
    : m_pid(pid)
    , m_socket(std::move(socket))
{
}

PictureDecoderProcess::~PictureDecoderProcess()
{
    // Its socket ends first, so an idle decoder leaves by itself.
    m_socket.reset();
    if (!m_reaped)
        reap(std::chrono::milliseconds(0));
}

std::unique_ptr<PictureDecoderProcess> PictureDecoderProcess::start(const QString &program, QString *why)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        *why = errnoText("socketpair");
        return nullptr;
    }
    UniqueFd ours(pair[0]);
    UniqueFd theirs(pair[1]);
    // dup2 onto itself would keep close-on-exec.
    if (theirs.get() == childSocketFd)
        theirs.reset(fcntl(childSocketFd, F_DUPFD_CLOEXEC, childSocketFd + 1));
    pid_t pid = 0;
    if (!theirs.isValid() || !spawn(program, theirs.get(), &pid)) {
        *why = errnoText("starting the picture decoder");
        return nullptr;
    }
    return std::unique_ptr<PictureDecoderProcess>(new PictureDecoderProcess(pid, std::move(ours)));
}

bool PictureDecoderProcess::hasEnded()
{
    if (m_reaped)
        return true;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_reaped = true;
        return true;
    }
    return false;
}

int PictureDecoderProcess::reap(std::chrono::milliseconds within)
{
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_reaped = true;
    return status;
}

Failure PictureDecoderProcess::stop(Kind kind, const QString &reason)
{
    m_socket.reset();
    reap(std::chrono::milliseconds(0));
    return {kind, reason};
}

Failure PictureDecoderProcess::failureAfterEnd()
{
    m_socket.reset();
    const int status = reap(exitGrace);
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
    return {Kind::Crashed, QStringLiteral("the picture decoder ended (%1)").arg(statusText(status))};
}

std::optional<Failure> PictureDecoderProcess::awaitTaken(std::chrono::milliseconds within)
{
    using Outcome = UnixMessages::Received::Outcome;
    const auto received = UnixMessages::receive(m_socket.get(), sizeof(DecoderMessages::Taken), within);
    if (received.outcome == Outcome::TimedOut)
        return stop(Kind::TimedOut, QStringLiteral("the picture decoder did not take the picture"));
    if (received.outcome != Outcome::Message) {
        m_socket.reset();
        reap(exitGrace);
        return Failure{Kind::EndedUnasked, QStringLiteral("the picture decoder ended before it took the picture")};
    }
    DecoderMessages::Taken taken;
    if (size_t(received.message.size()) != sizeof(taken))
        return stop(Kind::Unusable, QStringLiteral("the picture decoder's answer is not one"));
    std::memcpy(&taken, received.message.constData(), sizeof(taken));
    if (taken.magic != DecoderMessages::takenMagic)
        return stop(Kind::Unusable, QStringLiteral("the picture decoder's answer is not one"));
    return std::nullopt;
}

tl::expected<DecodedPicture, Failure> PictureDecoderProcess::awaitReply(std::chrono::milliseconds within)
{
    using Outcome = UnixMessages::Received::Outcome;
    const auto received = UnixMessages::receive(m_socket.get(), sizeof(DecoderMessages::Reply) + DecoderMessages::largestReason, within);
    if (received.outcome == Outcome::TimedOut)
        return tl::unexpected(stop(Kind::TimedOut, QStringLiteral("the picture decoder did not answer within %1 s").arg(within.count() / 1000.0)));
    if (received.outcome != Outcome::Message)
        return tl::unexpected(failureAfterEnd());
    DecoderMessages::Reply reply;
    if (size_t(received.message.size()) < sizeof(reply))
        return tl::unexpected(stop(Kind::Unusable, QStringLiteral("the picture decoder's answer is cut")));
    std::memcpy(&reply, received.message.constData(), sizeof(reply));
    if (reply.magic != DecoderMessages::replyMagic || reply.reasonBytes != size_t(received.message.size()) - sizeof(reply))
        return tl::unexpected(stop(Kind::Unusable, QStringLiteral("the picture decoder's answer is not one")));
    DecodedPicture decoded;
    decoded.fullSize = QSize(reply.fullWidth, reply.fullHeight);
    decoded.refusal = QString::fromUtf8(received.message.mid(sizeof(reply)));
    if (reply.decoded) {
        std::optional<QImage> image = pictureFrom(reply, received.fd.get());
        if (!image)
            return tl::unexpected(stop(Kind::Unusable, QStringLiteral("the picture decoder's pixels do not match its answer")));
        decoded.image = std::move(*image);
    }
    return decoded;
}

tl::expected<DecodedPicture, Failure> PictureDecoderProcess::decode(const QByteArray &bytes, QSize fit,
                                                                     std::chrono::milliseconds within)
{
    const UniqueFd input = SealedMemory::copyOf(bytes.constData(), size_t(bytes.size()));
    if (!input.isValid())
        return tl::unexpected(Failure{Kind::Unusable, errnoText("sharing the picture's bytes")});
    DecoderMessages::Request request;
    request.fitWidth = fit.isValid() ? fit.width() : -1;
    request.fitHeight = fit.isValid() ? fit.height() : -1;
    const auto deadline = std::chrono::steady_clock::now() + within;
    // A decoder that has gone refuses the message or leaves it unread: either shows as its end.
    UnixMessages::send(m_socket.get(), &request, sizeof(request), input.get());
    if (const std::optional<Failure> failure = awaitTaken(within))
        return tl::unexpected(*failure);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return awaitReply(std::max(left, std::chrono::milliseconds(0)));
}
