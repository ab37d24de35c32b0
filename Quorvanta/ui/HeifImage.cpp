#include "ui/HeifImage.h"
#include "ui/HeifItemCheck.h"

#include "platform/LateLibrary.h"
#include "platform/PhonePicture.h"

#include <QFile>

#include <libheif/heif.h>

#include <memory>

namespace HeifImage {

namespace {

// libheif, with the codec libraries it brings, is opened at the first HEIF picture.
struct Heif
{
    LateLibrary library{QStringLiteral("heif"), 1};
    QUORVANTA_LATE_FUNCTION(heif_check_filetype);
    QUORVANTA_LATE_FUNCTION(heif_context_alloc);
    QUORVANTA_LATE_FUNCTION(heif_context_free);
    QUORVANTA_LATE_FUNCTION(heif_context_get_primary_image_handle);
    QUORVANTA_LATE_FUNCTION(heif_context_read_from_memory_without_copy);
    QUORVANTA_LATE_FUNCTION(heif_context_set_maximum_image_size_limit);
    QUORVANTA_LATE_FUNCTION(heif_decode_image);
    QUORVANTA_LATE_FUNCTION(heif_image_get_height);
    QUORVANTA_LATE_FUNCTION(heif_image_get_plane_readonly);
    QUORVANTA_LATE_FUNCTION(heif_image_get_width);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_height);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_list_of_thumbnail_IDs);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_number_of_thumbnails);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_thumbnail);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_width);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_has_alpha_channel);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_release);
    QUORVANTA_LATE_FUNCTION(heif_image_release);
};

// Null when libheif cannot be used; such pictures are then not decoded.
const Heif *heif()
{
    return lateFunctions<Heif>();
}

struct ContextFree
{
    void operator()(heif_context *context) const { heif()->heif_context_free(context); }
};
struct HandleRelease
{
    void operator()(heif_image_handle *handle) const { heif()->heif_image_handle_release(handle); }
};
struct ImageRelease
{
    void operator()(heif_image *image) const { heif()->heif_image_release(image); }
};
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;

int longerSide(const heif_image_handle *handle)
{
    return std::max(heif()->heif_image_handle_get_width(handle), heif()->heif_image_handle_get_height(handle));
}

// The smallest embedded thumbnail that is still at least maxPixel long, else the image itself.
Handle bestSource(Handle primary, qreal maxPixel)
{
    if (maxPixel <= 0)
        return primary;
    const int count = heif()->heif_image_handle_get_number_of_thumbnails(primary.get());
    std::vector<heif_item_id> ids(std::max(count, 0));
    heif()->heif_image_handle_get_list_of_thumbnail_IDs(primary.get(), ids.data(), count);
    Handle best;
    for (const heif_item_id id : ids) {
        heif_image_handle *thumbnail = nullptr;
        if (heif()->heif_image_handle_get_thumbnail(primary.get(), id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle candidate(thumbnail);
        if (longerSide(candidate.get()) >= maxPixel && (!best || longerSide(candidate.get()) < longerSide(best.get())))
            best = std::move(candidate);
    }
    return best ? std::move(best) : std::move(primary);
}

QSize declaredSize(const heif_image_handle *handle)
{
    return QSize(heif()->heif_image_handle_get_width(handle), heif()->heif_image_handle_get_height(handle));
}

// Whether a decoded picture is larger than the one declared, in either orientation.
bool largerThan(QSize decoded, QSize declared)
{
    return qint64(decoded.width()) * decoded.height() > qint64(declared.width()) * declared.height()
           || std::max(decoded.width(), decoded.height()) > std::max(declared.width(), declared.height());
}

// Decodes the chosen picture, alpha kept only where it has some, refused past what it declares:
// a grid or overlay picture is composed at the size of its own box, which a few bytes can make
// gigapixels large.
QImage decodeHandle(heif_context *context, const heif_image_handle *source)
{
    const QSize declared = declaredSize(source);
    if (PhonePicture::exceedsMaxPixels(declared))
        return {};
    // libheif refuses to compose a picture with a side at or past its limit.
    heif()->heif_context_set_maximum_image_size_limit(context, std::max(declared.width(), declared.height()) + 1);
    const bool alpha = heif()->heif_image_handle_has_alpha_channel(source);
    heif_image *decoded = nullptr;
    // Without decoding options libheif applies the file's rotation and mirror.
    if (heif()->heif_decode_image(source, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);
    int stride = 0;
    const uint8_t *pixels = heif()->heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif()->heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif()->heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0 || largerThan(QSize(width, height), declared))
        return {};
    const QImage view(pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The file read by libheif, which must outlive the context; none for a file libheif cannot read,
// would abort on or would compose past what it declares.
std::unique_ptr<heif_context, ContextFree> contextOf(const QByteArray &data)
{
    if (!heif() || !HeifItemCheck::derivedPicturesAreMadeOfPictures(data)
        || !HeifItemCheck::derivedPicturesKeepTheirDeclaredSize(data))
        return {};
    std::unique_ptr<heif_context, ContextFree> context(heif()->heif_context_alloc());
    if (!context
        || heif()->heif_context_read_from_memory_without_copy(context.get(), data.constData(), size_t(data.size()), nullptr).code
               != heif_error_Ok)
        return {};
    return context;
}

Handle primaryOf(heif_context *context)
{
    heif_image_handle *primary = nullptr;
    if (heif()->heif_context_get_primary_image_handle(context, &primary).code != heif_error_Ok)
        return {};
    return Handle(primary);
}

} // namespace

// Only an ISO media file (its first box a 'ftyp') can be HEIF; every other picture is told apart
// without opening libheif, which is then opened by the first photo that may be one.
bool isHeif(const QByteArray &data)
{
    if (data.mid(4, 4) != "ftyp")
        return false;
    return heif() && heif()->heif_check_filetype(reinterpret_cast<const uint8_t *>(data.constData()), int(data.size()))
           == heif_filetype_yes_supported;
}

bool isHeif(const QString &filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && isHeif(file.read(64));
}

QImage read(const QString &filePath, qreal maxPixel)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const std::unique_ptr<heif_context, ContextFree> context = contextOf(data);
    if (!context)
        return {};
    Handle primary = primaryOf(context.get());
    if (!primary)
        return {};
    const Handle source = bestSource(std::move(primary), maxPixel);
    QImage result = decodeHandle(context.get(), source.get());
    if (maxPixel > 0 && std::max(result.width(), result.height()) > maxPixel)
        result = result.scaled(QSize(int(maxPixel), int(maxPixel)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return result;
}

QImage decode(const QByteArray &data)
{
    const std::unique_ptr<heif_context, ContextFree> context = contextOf(data);
    if (!context)
        return {};
    const Handle primary = primaryOf(context.get());
    if (!primary)
        return {};
    return decodeHandle(context.get(), primary.get());
}

} // namespace HeifImage
