// The picture decoder: decodes pictures from outside for the application, under a memory cap the
// kernel holds, and hands their pixels back through shared memory. The application starts it with
// the sockets of its lanes as descriptors 3 and 4 and reuses it; see PictureDecoderPool.
#include "DecoderActivity.h"
#include "PictureDecoderServer.h"
#include "SanitizedCap.h"

#include "platform/picture/DecoderMemoryCap.h"
#include "platform/picture/DecoderMessages.h"
#include "platform/picture/DecoderThreads.h"
#include "platform/picture/PictureDecoderProcess.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <malloc.h>
#include <poll.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int firstLaneFd = 3;
constexpr int lanes = PictureDecoderProcess::lanes;
// An idle decoder goes, giving its memory back; the next picture starts a new one.
constexpr std::chrono::seconds idleTime{30};

// Descriptors the application left open by mistake are none of the decoder's business.
void closeInheritedDescriptors()
{
    syscall(SYS_close_range, firstLaneFd + lanes, ~0U, 0U);
}

// Memory a picture freed goes back to the system, so it no longer counts against the cap: large
// buffers are mapped on their own (glibc would raise that threshold after the first one), and the
// lanes share the main heap, which shrinks from its top (another thread's heap would stay mapped).
void returnFreedMemory()
{
#ifndef QUORVANTA_SANITIZED_HEAP
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

// The application's end closes its ends of the lanes: the decoder ends with it, mid-picture too.
// (A parent-death signal would come when the thread that started the decoder ends, which is not
// the application's end.)
// Returns once the watching thread runs, so that its stacks are mapped before the memory cap is
// measured and take nothing from the pictures' share.
void endWithTheApplication()
{
    std::promise<void> running;
    std::thread([&running] {
        std::array<pollfd, lanes> sockets{};
        for (int lane = 0; lane < lanes; ++lane)
            sockets[size_t(lane)] = {firstLaneFd + lane, POLLRDHUP, 0};
        running.set_value();
        while (poll(sockets.data(), sockets.size(), -1) < 0 && errno == EINTR) {
        }
        _exit(DecoderMessages::ended);
    }).detach();
    running.get_future().wait();
}

bool hasLanes()
{
    for (int lane = 0; lane < lanes; ++lane)
        if (fcntl(firstLaneFd + lane, F_GETFD) < 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    closeInheritedDescriptors();
    if (!hasLanes())
        return DecoderMessages::unusable;
    SanitizedCap::install();
    returnFreedMemory();
    // Qt's image readers are plug-ins, found through the application object.
    QCoreApplication application(argc, argv);
    DecoderThreads::bound();
    endWithTheApplication();
    if (!DecoderMemoryCap::apply())
        return DecoderMessages::unusable;
    DecoderActivity activity;
    for (int lane = 0; lane < lanes; ++lane) {
        std::thread([&activity, lane] {
            PictureDecoderServer(UniqueFd(firstLaneFd + lane), activity).serve();
            activity.laneEnded();
        }).detach();
    }
    activity.waitUntilIdleOrEnded(idleTime);
    // The lanes may still wait on their sockets: the program ends them without unwinding.
    _exit(DecoderMessages::ended);
}
