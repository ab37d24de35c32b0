// The picture decoder: decodes pictures from outside for the application, under a memory cap the
// kernel holds, and hands their pixels back through shared memory. The application starts it with
// its socket as descriptor 3 and reuses it; see PictureDecoderPool.
#include "PictureDecoderServer.h"
#include "SanitizerCapExit.h"

#include "platform/picture/DecoderMemoryCap.h"
#include "platform/picture/DecoderMessages.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int socketFd = 3;

// Descriptors the application left open by mistake are none of the decoder's business.
void closeInheritedDescriptors()
{
    syscall(SYS_close_range, socketFd + 1, ~0U, 0U);
}

} // namespace

int main(int argc, char *argv[])
{
    closeInheritedDescriptors();
    if (fcntl(socketFd, F_GETFD) < 0)
        return DecoderMessages::unusable;
    SanitizerCapExit::install();
    // Qt's image readers are plug-ins, found through the application object.
    QCoreApplication application(argc, argv);
    if (!DecoderMemoryCap::apply())
        return DecoderMessages::unusable;
    return PictureDecoderServer(UniqueFd(socketFd)).serve();
}
