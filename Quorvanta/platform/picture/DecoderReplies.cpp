/*
 * Turns one reply's bytes and file descriptor into a picture or a refusal. read() checks the
 * header and splits off the reason; pictureFrom() then holds the sizes against the budget before
 * it maps the pixels, which the image uses in place without copying them.
 */
#include "platform/picture/DecoderReplies.h"

#include "platform/picture/DecoderMessages.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/ReadOnlyMapping.h"

#include <cstring>

namespace DecoderReplies {

namespace {

struct MappedPixels
{
    const uchar *data;
    size_t size;

    static void unmap(void *info)
    {
        const auto *mapping = static_cast<MappedPixels *>(info);
        ReadOnlyMapping::unmap(mapping->data, mapping->size);
        delete mapping;
    }
};

// The pixels of a decoded picture, as a picture that unmaps them when its last copy goes.
std::optional<QImage> pictureFrom(const DecoderMessages::Reply &reply, int fd)
{
    const QSize size(reply.width, reply.height);
    const qint64 rowBytes = qint64(reply.width) * PictureFit::pixelBytes;
    // isEmpty() refuses zero and negative sides, so the products below are positive. QImage needs
    // rows that start on 4 bytes.
    if (size.isEmpty() || reply.bytesPerLine < rowBytes || reply.bytesPerLine % 4 != 0)
        return std::nullopt;
    const qint64 bytes = qint64(reply.bytesPerLine) * reply.height;
    // The second bound leaves room for row padding, yet keeps a tiny picture with enormous rows
    // from asking for a large mapping.
    if (PictureFit::bytesOf(size) > PictureBudget::largestPicture || bytes > 2 * PictureBudget::largestPicture)
        return std::nullopt;
    ReadOnlyMapping view = ReadOnlyMapping::ofSealed(fd, size_t(bytes), size_t(bytes));
    if (!view.isValid())
        return std::nullopt;
    // The picture starts where the mapping does; its cleanup unmaps the whole.
    auto *mapping = new MappedPixels{view.data(), view.size()};
    // From here the image's cleanup owns the mapping; without the release, the view would unmap
    // the pixels on return.
    view.release();
    return QImage(mapping->data, reply.width, reply.height, reply.bytesPerLine,
                  reply.hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32, &MappedPixels::unmap, mapping);
}

} // namespace

tl::expected<DecodedPicture, QString> read(const QByteArray &message, int pixels)
{
    DecoderMessages::Reply reply;
    if (size_t(message.size()) < sizeof(reply))
        return tl::unexpected(QStringLiteral("the picture decoder's answer is cut"));
    // Copied out because the message's bytes need not be aligned for a Reply.
    std::memcpy(&reply, message.constData(), sizeof(reply));
    // A 20-byte reason needs a message exactly 20 bytes longer than the header.
    if (reply.magic != DecoderMessages::replyMagic || reply.reasonBytes != size_t(message.size()) - sizeof(reply))
        return tl::unexpected(QStringLiteral("the picture decoder's answer is not one"));
    DecodedPicture decoded;
    decoded.fullSize = QSize(reply.fullWidth, reply.fullHeight);
    decoded.refusal = QString::fromUtf8(message.mid(sizeof(reply)));
    if (reply.decoded) {
        std::optional<QImage> image = pictureFrom(reply, pixels);
        if (!image)
            return tl::unexpected(QStringLiteral("the picture decoder's pixels do not match its answer"));
        decoded.image = std::move(*image);
    }
    return decoded;
}

} // namespace DecoderReplies
