/*
 * Recognises HEIF data and decodes its primary picture into a QImage in one of two 32-bit formats.
 * decode() goes from context to handle to decoded image, and gives up with an empty result at the
 * first step that fails. Each libheif object is put into an owning pointer, so the early returns
 * release what was already obtained.
 */
#include "photoedit/HeifDecoder.h"

#include <libheif/heif.h>

#include <memory>

namespace HeifDecoder {

namespace {

struct ContextFree
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};

} // namespace

bool isHeif(const QByteArray &data)
{
    const heif_filetype_result type =
        heif_check_filetype(reinterpret_cast<const uint8_t *>(data.constData()), int(data.size()));
    // HEIF data that this libheif cannot decode counts as not HEIF here.
    return type == heif_filetype_yes_supported;
}

std::optional<QImage> decode(const QByteArray &data, qint64 maxPixels)
{
    std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    // libheif reads straight from the caller's bytes, so data has to stay unchanged while the
    // context lives, which ends with this function.
    if (heif_context_read_from_memory_without_copy(context.get(), data.constData(), size_t(data.size()), nullptr).code
        != heif_error_Ok)
        return std::nullopt;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image_handle, HandleRelease> handle(rawHandle);
    // Checked before decoding, so an oversized picture never gets its pixel buffer. The product is
    // taken in 64 bits: 60000 x 40000 is 2.4 billion, more than a 32-bit int holds.
    if (qint64(heif_image_handle_get_width(rawHandle)) * heif_image_handle_get_height(rawHandle) > maxPixels)
        return std::nullopt;
    const bool alpha = heif_image_handle_has_alpha_channel(rawHandle);

    heif_image *rawImage = nullptr;
    // Without decoding options libheif applies the file's rotation and mirror.
    if (heif_decode_image(rawHandle, &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
            .code
        != heif_error_Ok)
        return std::nullopt;
    std::unique_ptr<heif_image, ImageRelease> image(rawImage);
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(rawImage, heif_channel_interleaved);
    const int height = heif_image_get_height(rawImage, heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return std::nullopt;
    // The view borrows libheif's pixels, and its rows may be padded, hence the stride. Converting
    // to a different format makes a copy that stays valid once the libheif image is released.
    const QImage view(pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage converted = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (converted.isNull())
        return std::nullopt;
    return converted;
}

} // namespace HeifDecoder
