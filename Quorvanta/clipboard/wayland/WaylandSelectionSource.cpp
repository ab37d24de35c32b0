#include "clipboard/wayland/WaylandSelectionSource.h"

#include <QDeadlineTimer>
#include <QThreadPool>

#include <wayland-client.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// A program that asked for the clipboard and does not read it is given up on after this.
constexpr std::chrono::seconds pasteDeadline{5};

// A reader that went away raises SIGPIPE on this thread alone: it is held back and taken here.
bool writeSome(int fd, const char *bytes, qsizetype size, qsizetype &written)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const ssize_t sent = ::write(fd, bytes + written, size_t(size - written));
    const int error = errno;
    if (sent < 0 && error == EPIPE) {
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (sent > 0)
        written += sent;
    errno = error;
    return sent >= 0 || error == EAGAIN || error == EINTR;
}

// Never blocks past the deadline: the pipe is written without blocking, between waits for room.
void writeWithin(int fd, const QByteArray &bytes, QDeadlineTimer deadline)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    qsizetype written = 0;
    while (written < bytes.size() && writeSome(fd, bytes.constData(), bytes.size(), written)) {
        pollfd room{fd, POLLOUT, 0};
        if (written < bytes.size() && poll(&room, 1, int(deadline.remainingTime())) <= 0)
            break;
    }
    close(fd);
}

} // namespace

const wl_data_source_listener WaylandSelectionSource::s_listener = {
    &onTarget, &onSend, &onCancelled, &onDndDropPerformed, &onDndFinished, &onAction,
};

WaylandSelectionSource::WaylandSelectionSource(wl_data_device_manager *manager, Content content)
    : m_source(wl_data_device_manager_create_data_source(manager))
    , m_content(std::move(content))
{
    wl_data_source_add_listener(m_source, &s_listener, this);
    for (const auto &[type, bytes] : m_content)
        wl_data_source_offer(m_source, type.constData());
}

WaylandSelectionSource::~WaylandSelectionSource()
{
    wl_data_source_destroy(m_source);
}

// Written beside the queue's thread, which goes on serving other pastes meanwhile.
void WaylandSelectionSource::onSend(void *data, wl_data_source *, const char *mimeType, int32_t fd)
{
    const auto *source = static_cast<WaylandSelectionSource *>(data);
    const auto found = source->m_content.find(QByteArray(mimeType));
    const QByteArray bytes = found == source->m_content.end() ? QByteArray() : found->second;
    QThreadPool::globalInstance()->start([fd, bytes] { writeWithin(fd, bytes, QDeadlineTimer(pasteDeadline)); });
}

void WaylandSelectionSource::onCancelled(void *data, wl_data_source *)
{
    auto *source = static_cast<WaylandSelectionSource *>(data);
    source->m_cancelled = true;
    // Taken out first: it may destroy the source, and itself with it.
    if (const auto forget = std::move(source->m_forget))
        forget();
}

// Only ever a clipboard, never dragged.
void WaylandSelectionSource::onTarget(void *, wl_data_source *, const char *) {}
void WaylandSelectionSource::onDndDropPerformed(void *, wl_data_source *) {}
void WaylandSelectionSource::onDndFinished(void *, wl_data_source *) {}
void WaylandSelectionSource::onAction(void *, wl_data_source *, uint32_t) {}
