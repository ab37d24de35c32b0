#include "PictureDecoderServer.h"

#include "platform/UnixMessages.h"
#include "platform/picture/DecoderMessages.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureDecoding.h"
#include "platform/picture/SealedMemory.h"

#include <cstring>
#include <new>

namespace {

QByteArray replyBytes(DecoderMessages::Reply reply, const QByteArray &reason)
{
    const QByteArray text = reason.left(DecoderMessages::largestReason);
    reply.reasonBytes = quint32(text.size());
    QByteArray bytes(reinterpret_cast<const char *>(&reply), sizeof(reply));
    return bytes + text;
}

} // namespace

PictureDecoderServer::PictureDecoderServer(UniqueFd socket)
    : m_socket(std::move(socket))
{
}

int PictureDecoderServer::serve()
{
    for (;;) {
        switch (serveOne()) {
        case Served::Answered:
            continue;
        case Served::Stop:
            return DecoderMessages::ended;
        case Served::CapReached:
            return DecoderMessages::capReached;
        }
    }
}

bool PictureDecoderServer::refuse(const char *reason)
{
    const QByteArray reply = replyBytes({}, reason);
    return UnixMessages::send(m_socket.get(), reply.constData(), size_t(reply.size()));
}

PictureDecoderServer::Served PictureDecoderServer::serveOne()
{
    using Outcome = UnixMessages::Received::Outcome;
    const UnixMessages::Received received = UnixMessages::receive(m_socket.get(), sizeof(DecoderMessages::Request), idleTime);
    if (received.outcome != Outcome::Message || received.message.size() != sizeof(DecoderMessages::Request))
        return Served::Stop;
    DecoderMessages::Request request;
    std::memcpy(&request, received.message.constData(), sizeof(request));
    if (request.magic != DecoderMessages::requestMagic)
        return Served::Stop;
    const DecoderMessages::Taken taken;
    if (!UnixMessages::send(m_socket.get(), &taken, sizeof(taken)))
        return Served::Stop;
    const SealedMemory::View input = SealedMemory::View::of(received.fd.get(), 1, size_t(PictureBudget::largestFile));
    if (!input.isValid())
        return refuse("the picture's bytes could not be read") ? Served::Answered : Served::Stop;

    DecodedPicture decoded;
    try {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(input.data()), qsizetype(input.size()));
        decoded = PictureDecoding::decode(bytes, QSize(request.fitWidth, request.fitHeight));
    } catch (const std::bad_alloc &) {
        refuse("the decoder reached its memory cap");
        return Served::CapReached;
    }
    DecoderMessages::Reply reply;
    reply.fullWidth = decoded.fullSize.width();
    reply.fullHeight = decoded.fullSize.height();
    UniqueFd pixels;
    if (!decoded.image.isNull()) {
        const QImage &image = decoded.image;
        pixels = SealedMemory::copyOf(image.constBits(), size_t(image.sizeInBytes()));
        if (!pixels.isValid())
            return refuse("no shared memory for the picture") ? Served::Answered : Served::Stop;
        reply.decoded = 1;
        reply.width = image.width();
        reply.height = image.height();
        reply.bytesPerLine = int(image.bytesPerLine());
        reply.hasAlpha = image.format() == QImage::Format_ARGB32_Premultiplied;
    }
    const QByteArray message = replyBytes(reply, decoded.refusal.toUtf8());
    return UnixMessages::send(m_socket.get(), message.constData(), size_t(message.size()), pixels.get()) ? Served::Answered
                                                                                                       : Served::Stop;
}
