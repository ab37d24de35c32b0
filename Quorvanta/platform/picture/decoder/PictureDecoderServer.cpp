#include "PictureDecoderServer.h"

#include "platform/UnixMessages.h"
#include "platform/picture/DecoderMemoryCap.h"
#include "platform/picture/DecoderMessages.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureDecoding.h"
#include "platform/picture/ReadOnlyMapping.h"
#include "platform/picture/SealedMemory.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// A lane waits for requests as long as the decoder runs: the decoder leaves as a whole.
constexpr std::chrono::hours unbounded{24 * 365};
// What a decoder may keep of its pictures' memory (a heap fragmented by a large one, say) before
// it makes way for a new one: what it keeps is no longer there for the next picture.
constexpr qint64 retireAbove = 64LL * 1024 * 1024;

// Tests count the decodes in the file this names: a line for each picture taken.
void noteDecode(const DecoderMessages::Request &request)
{
    const char *path = std::getenv("QUORVANTA_DECODES_LOG");
    if (!path)
        return;
    const int file = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    const QByteArray line = QByteArray::number(getpid()) + ' ' + QByteArray::number(request.fitWidth) + 'x'
                          + QByteArray::number(request.fitHeight) + '\n';
    [[maybe_unused]] const ssize_t written = ::write(file, line.constData(), size_t(line.size()));
    ::close(file);
}

QByteArray replyBytes(DecoderMessages::Reply reply, const QByteArray &reason)
{
    const QByteArray text = reason.left(DecoderMessages::largestReason);
    reply.reasonBytes = quint32(text.size());
    QByteArray bytes(reinterpret_cast<const char *>(&reply), sizeof(reply));
    return bytes + text;
}

} // namespace

PictureDecoderServer::PictureDecoderServer(UniqueFd socket, DecoderActivity &activity)
    : m_socket(std::move(socket))
    , m_activity(activity)
{
}

void PictureDecoderServer::serve()
{
    while (serveOne()) {
    }
}

bool PictureDecoderServer::refuse(const char *reason)
{
    const QByteArray reply = replyBytes({}, reason);
    return UnixMessages::send(m_socket.get(), reply.constData(), size_t(reply.size()));
}

bool PictureDecoderServer::serveOne()
{
    const UnixMessages::Received received = UnixMessages::receive(m_socket.get(), sizeof(DecoderMessages::Request), unbounded);
    if (received.outcome != UnixMessages::Received::Outcome::Message || received.message.size() != sizeof(DecoderMessages::Request))
        return false;
    DecoderMessages::Request request;
    std::memcpy(&request, received.message.constData(), sizeof(request));
    if (request.magic != DecoderMessages::requestMagic || !m_activity.take())
        return false;
    const DecoderMessages::Taken taken;
    const bool answered = UnixMessages::send(m_socket.get(), &taken, sizeof(taken)) && answer(request, received.fd.get());
    m_activity.done(DecoderMemoryCap::grown() > retireAbove);
    return answered;
}

bool PictureDecoderServer::answer(const DecoderMessages::Request &request, int bytes)
{
    noteDecode(request);
    // A file that shrinks under the mapping ends this decoder, as a crash would.
    const ReadOnlyMapping input = ReadOnlyMapping::ofFile(bytes, size_t(PictureBudget::largestFile));
    if (!input.isValid())
        return refuse("the picture's bytes could not be read");
    DecodedPicture decoded;
    try {
        decoded = PictureDecoding::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(input.data()), qsizetype(input.size())),
                                          QSize(request.fitWidth, request.fitHeight), QSize(request.shownWidth, request.shownHeight));
    } catch (const std::bad_alloc &) {
        // What the failed decode left behind is not worth keeping: a new decoder takes over.
        refuse("the decoder reached its memory cap");
        _exit(DecoderMessages::capReached);
    }
    return reply(decoded);
}

bool PictureDecoderServer::reply(const DecodedPicture &decoded)
{
    DecoderMessages::Reply reply;
    reply.fullWidth = decoded.fullSize.width();
    reply.fullHeight = decoded.fullSize.height();
    UniqueFd pixels;
    if (!decoded.image.isNull()) {
        const QImage &image = decoded.image;
        pixels = SealedMemory::copyOf(image.constBits(), size_t(image.sizeInBytes()));
        if (!pixels.isValid())
            return refuse("no shared memory for the picture");
        reply.decoded = 1;
        reply.width = image.width();
        reply.height = image.height();
        reply.bytesPerLine = int(image.bytesPerLine());
        reply.hasAlpha = image.format() == QImage::Format_ARGB32_Premultiplied;
    }
    const QByteArray message = replyBytes(reply, decoded.refusal.toUtf8());
    return UnixMessages::send(m_socket.get(), message.constData(), size_t(message.size()), pixels.get());
}
