#include "platform/picture/HeifPicture.h"

#include "platform/LateLibrary.h"
#include "platform/picture/DecoderThreads.h"
#include "platform/picture/HeifItems.h"
#include "platform/picture/HevcCodedSize.h"
#include "platform/picture/PictureBudget.h"
#include "platform/picture/PictureColourSpace.h"
#include "platform/picture/PictureFit.h"

#include <QPainter>
#include <QThread>
#include <QTransform>

#include <libheif/heif.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace HeifPicture {

namespace {

// libheif, with the codec libraries it brings, is opened at the first HEIF picture.
struct Heif
{
    LateLibrary library{QStringLiteral("heif"), 1};
    QUORVANTA_LATE_FUNCTION(heif_check_filetype);
    QUORVANTA_LATE_FUNCTION(heif_context_alloc);
    QUORVANTA_LATE_FUNCTION(heif_context_free);
    QUORVANTA_LATE_FUNCTION(heif_context_get_image_handle);
    QUORVANTA_LATE_FUNCTION(heif_context_get_primary_image_handle);
    QUORVANTA_LATE_FUNCTION(heif_context_get_primary_image_ID);
    QUORVANTA_LATE_FUNCTION(heif_context_read_from_memory_without_copy);
    QUORVANTA_LATE_FUNCTION(heif_context_set_max_decoding_threads);
    QUORVANTA_LATE_FUNCTION(heif_context_set_maximum_image_size_limit);
    QUORVANTA_LATE_FUNCTION(heif_decode_image);
    QUORVANTA_LATE_FUNCTION(heif_decoding_options_alloc);
    QUORVANTA_LATE_FUNCTION(heif_decoding_options_free);
    QUORVANTA_LATE_FUNCTION(heif_image_get_height);
    QUORVANTA_LATE_FUNCTION(heif_image_get_plane_readonly);
    QUORVANTA_LATE_FUNCTION(heif_image_get_width);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_color_profile_type);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_height);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_list_of_thumbnail_IDs);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_nclx_color_profile);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_number_of_thumbnails);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_raw_color_profile);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_raw_color_profile_size);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_thumbnail);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_get_width);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_has_alpha_channel);
    QUORVANTA_LATE_FUNCTION(heif_image_handle_release);
    QUORVANTA_LATE_FUNCTION(heif_image_release);
    QUORVANTA_LATE_FUNCTION(heif_nclx_color_profile_free);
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
struct OptionsFree
{
    void operator()(heif_decoding_options *options) const { heif()->heif_decoding_options_free(options); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;

// Measured with libheif 1.15 and libde265: besides its planes, the decoder keeps about two bytes a
// pixel of records per block while it decodes.
constexpr double decoderRecordBytesPerPixel = 2.5;
// A composed picture's canvas is made in at most three full planes.
constexpr double canvasBytesPerPixel = 3;
// A grid has at most 256 rows and 256 columns; a grid decoded tile by tile holds one tile.
constexpr int deepestComposition = 4;

qint64 pixelsOf(QSize size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// The larger of the sizes an HEVC picture's stream codes and its 'ispe' declares.
QSize codedOrDeclaredSize(const HeifItems &items, quint32 item)
{
    const auto hvcC = items.property(item, "hvcC");
    const auto coded = hvcC ? HevcCodedSize::fromConfiguration(*hvcC) : std::nullopt;
    return items.declaredSize(item).value_or(QSize(0, 0)).expandedTo(coded ? coded->size : QSize(0, 0));
}

// What decoding the item whole into RGB takes at its peak, planes of the HEVC decoder and of
// libheif, their RGB conversion and the composition of derived pictures included; -1 when it
// cannot be told (a picture without a readable decoder configuration, say).
qint64 wholeDecodeBytes(const HeifItems &items, quint32 item, bool alpha, int depth = 0)
{
    const QByteArray type = items.type(item);
    const qint64 declared = pixelsOf(items.declaredSize(item).value_or(QSize()));
    const double rgbBytes = alpha ? 4 : 3;
    if (type == "hvc1") {
        const auto hvcC = items.property(item, "hvcC");
        const auto coded = hvcC ? HevcCodedSize::fromConfiguration(*hvcC) : std::nullopt;
        if (!coded)
            return -1;
        const qint64 pixels = pixelsOf(codedOrDeclaredSize(items, item));
        return qint64(double(pixels) * (2 * coded->planeBytesPerPixel + decoderRecordBytesPerPixel + rgbBytes));
    }
    if ((type != "grid" && type != "iovl" && type != "iden") || depth >= deepestComposition)
        return -1;
    // Parts are decoded one after another into the canvas.
    qint64 largestPart = 0;
    for (const quint32 part : items.parts(item)) {
        const qint64 bytes = wholeDecodeBytes(items, part, alpha, depth + 1);
        if (bytes < 0)
            return -1;
        largestPart = std::max(largestPart, bytes);
    }
    return type == "iden" ? largestPart : qint64(double(declared) * (canvasBytesPerPixel + rgbBytes)) + largestPart;
}

Context contextOf(const QByteArray &data)
{
    Context context(heif()->heif_context_alloc());
    // A grid libheif composes itself is decoded tile after tile: its threads are not counted.
    if (context)
        heif()->heif_context_set_max_decoding_threads(context.get(), 0);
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

QSize sizeOf(const heif_image_handle *handle)
{
    return QSize(heif()->heif_image_handle_get_width(handle), heif()->heif_image_handle_get_height(handle));
}

// The smallest embedded thumbnail whose longer side reaches the wanted one, with its item id.
std::pair<Handle, heif_item_id> thumbnailFor(const heif_image_handle *primary, QSize wanted)
{
    const int count = heif()->heif_image_handle_get_number_of_thumbnails(primary);
    std::vector<heif_item_id> ids(std::max(count, 0));
    heif()->heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    const auto longer = [](QSize size) { return std::max(size.width(), size.height()); };
    std::pair<Handle, heif_item_id> best;
    for (const heif_item_id id : ids) {
        heif_image_handle *thumbnail = nullptr;
        if (heif()->heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle candidate(thumbnail);
        const int side = longer(sizeOf(candidate.get()));
        if (side >= longer(wanted) && (!best.first || side < longer(sizeOf(best.first.get()))))
            best = {std::move(candidate), id};
    }
    return best;
}

// The colour space the picture declares: its ICC profile, else its 'nclx' box.
QColorSpace colourSpaceOf(const heif_image_handle *handle)
{
    const heif_color_profile_type type = heif()->heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        QByteArray profile(qsizetype(heif()->heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
        if (heif()->heif_image_handle_get_raw_color_profile(handle, profile.data()).code == heif_error_Ok)
            return PictureColourSpace::fromIcc(profile);
        return {};
    }
    heif_color_profile_nclx *nclx = nullptr;
    if (heif()->heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx)
        return {};
    const QColorSpace space = PictureColourSpace::fromNclx(nclx->color_primaries, nclx->transfer_characteristics);
    heif()->heif_nclx_color_profile_free(nclx);
    return space;
}

// Decodes the handle into RGB with its transformations (or without them), alpha kept only where
// it has some; a null image when libheif fails or gives more than the size allowed.
QImage decodeHandle(const heif_image_handle *handle, bool withTransformations, QSize allowed)
{
    const bool alpha = heif()->heif_image_handle_has_alpha_channel(handle);
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif()->heif_decoding_options_alloc());
    if (!options)
        return {};
    options->ignore_transformations = withTransformations ? 0 : 1;
    heif_image *decoded = nullptr;
    if (heif()->heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                                  alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);
    int stride = 0;
    const uint8_t *pixels = heif()->heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const QSize size(heif()->heif_image_get_width(image.get(), heif_channel_interleaved),
                     heif()->heif_image_get_height(image.get(), heif_channel_interleaved));
    if (!pixels || size.isEmpty() || pixelsOf(size) > pixelsOf(allowed)
        || std::max(size.width(), size.height()) > std::max(allowed.width(), allowed.height()))
        return {};
    const QImage view(pixels, size.width(), size.height(), stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage converted = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    converted.setColorSpace(colourSpaceOf(handle));
    return converted;
}

// A grid's geometry: anticlockwise quarter turns ('irot') and then a mirror ('imir'), as libheif
// 1.15 applies them to the pictures it decodes whole: axis 0 flips top to bottom, axis 1 left to
// right.
struct Orientation
{
    int anticlockwiseTurns = 0;
    std::optional<int> mirrorAxis;

    // Maps the stored picture's pixels (of this size) onto the upright picture's.
    QTransform transform(QSizeF stored) const
    {
        QTransform turn;
        QSizeF turned = stored;
        switch (anticlockwiseTurns & 3) {
        case 1:
            turn = QTransform(0, -1, 1, 0, 0, stored.width());
            turned = stored.transposed();
            break;
        case 2:
            turn = QTransform(-1, 0, 0, -1, stored.width(), stored.height());
            break;
        case 3:
            turn = QTransform(0, 1, -1, 0, stored.height(), 0);
            turned = stored.transposed();
            break;
        default:
            break;
        }
        if (!mirrorAxis)
            return turn;
        const QTransform mirror = *mirrorAxis == 0 ? QTransform(1, 0, 0, -1, 0, turned.height())
                                                   : QTransform(-1, 0, 0, 1, turned.width(), 0);
        return turn * mirror;
    }
};

std::optional<Orientation> orientationOf(const HeifItems &items, quint32 item)
{
    // A cropped grid ('clap') is left to libheif's whole decode.
    if (items.property(item, "clap"))
        return std::nullopt;
    Orientation orientation;
    if (const auto irot = items.property(item, "irot"); irot && !irot->isEmpty())
        orientation.anticlockwiseTurns = quint8(irot->at(0)) & 3;
    if (const auto imir = items.property(item, "imir"); imir && !imir->isEmpty())
        orientation.mirrorAxis = quint8(imir->at(0)) & 1;
    return orientation;
}

// A grid of HEVC tiles without alpha, decoded one tile at a time: each tile is shrunk to its part
// of the picture asked for, turned as the grid is and drawn into it.
class TiledGrid
{
public:
    TiledGrid(const HeifItems &items, quint32 grid) : m_items(items), m_grid(grid) {}

    // Whether the grid can be decoded this way; the reason when not.
    QString plan()
    {
        const auto layout = m_items.grid(m_grid);
        const auto orientation = orientationOf(m_items, m_grid);
        m_tiles = m_items.parts(m_grid);
        if (!layout || !orientation || m_tiles.size() != qsizetype(layout->rows) * layout->columns)
            return QStringLiteral("grid without a plain layout");
        m_layout = *layout;
        m_orientation = *orientation;
        for (const quint32 tile : std::as_const(m_tiles)) {
            if (m_items.type(tile) != "hvc1")
                return QStringLiteral("grid of tiles that are not HEVC pictures");
            const qint64 bytes = wholeDecodeBytes(m_items, tile, false);
            if (bytes < 0)
                return QStringLiteral("grid tile without a readable decoder configuration");
            m_tileBytes = std::max(m_tileBytes, bytes);
            m_largestTile = m_largestTile.expandedTo(codedOrDeclaredSize(m_items, tile));
        }
        m_tileSize = m_items.declaredSize(m_tiles.first()).value_or(QSize());
        if (m_tileSize.isEmpty() || qint64(m_tileSize.width()) * m_layout.columns < m_layout.output.width()
            || qint64(m_tileSize.height()) * m_layout.rows < m_layout.output.height())
            return QStringLiteral("grid whose tiles do not cover it");
        return {};
    }
    QSize storedSize() const { return m_layout.output; }

    // The peak of decoding into a picture of that (upright) size with that many tiles at once:
    // the picture, the stacks of Qt's pool that scales the tiles, and for each tile under way its
    // decode, its scaled and turned copies and the stacks of the threads decoding it.
    qint64 peakBytes(QSize upright, int tilesAtOnce) const
    {
        return PictureFit::bytesOf(upright) + DecoderThreads::poolBytes
               + tilesAtOnce
                     * (m_tileBytes + 3 * PictureFit::bytesOf(m_largestTile)
                        + DecoderThreads::threadsPerTile * DecoderThreads::stackBytes);
    }

    // The picture at that upright size, from the file whose tiles libheif hands out by id, its
    // tiles decoded that many at once.
    QImage decode(const QByteArray &shownFile, QSize upright, int tilesAtOnce) const
    {
        const QSize storedTarget = sideways() ? upright.transposed() : upright;
        const QTransform placement = QTransform::fromScale(double(storedTarget.width()) / m_layout.output.width(),
                                                           double(storedTarget.height()) / m_layout.output.height())
                                     * m_orientation.transform(QSizeF(storedTarget));
        QImage canvas(upright, QImage::Format_RGB32);
        if (canvas.isNull())
            return {};
        canvas.fill(Qt::black);
        std::atomic<qsizetype> nextTile = 0;
        std::atomic<bool> failed = false;
        std::mutex canvasInUse;
        // Each worker reads the file through a context of its own: libheif's are not shared between threads.
        const auto work = [&] {
            const Context context = contextOf(shownFile);
            if (!context) {
                failed = true;
                return;
            }
            for (qsizetype tile = nextTile++; tile < m_tiles.size() && !failed; tile = nextTile++)
                if (!drawTile(canvas, canvasInUse, context.get(), int(tile / m_layout.columns), int(tile % m_layout.columns), placement))
                    failed = true;
        };
        std::vector<std::thread> helpers;
        for (int helper = 1; helper < tilesAtOnce; ++helper) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error &) {
                break; // fewer workers when no thread can be had
            }
        }
        work();
        for (std::thread &helper : helpers)
            helper.join();
        return failed ? QImage() : canvas;
    }

private:
    bool sideways() const { return m_orientation.anticlockwiseTurns & 1; }

    bool drawTile(QImage &canvas, std::mutex &canvasInUse, heif_context *context, int row, int column,
                  const QTransform &placement) const
    {
        // The tile's pixels within the grid's output (the last row and column may reach past it).
        const QRect stored = QRect(QPoint(column * m_tileSize.width(), row * m_tileSize.height()), m_tileSize)
                                 .intersected(QRect(QPoint(), m_layout.output));
        // Whole pixels of the picture asked for: neighbouring tiles overlap by a pixel, never leave a seam.
        const QRect target = placement.mapRect(QRectF(stored)).toAlignedRect().intersected(canvas.rect());
        if (target.isEmpty())
            return true;
        heif_image_handle *tile = nullptr;
        if (heif()->heif_context_get_image_handle(context, m_tiles.at(row * m_layout.columns + column), &tile).code
            != heif_error_Ok)
            return false;
        const Handle handle(tile);
        const QImage decoded = decodeHandle(handle.get(), false, m_largestTile);
        if (decoded.isNull())
            return false;
        const QSize storedPart = sideways() ? target.size().transposed() : target.size();
        const QImage part = decoded.copy(QRect(QPoint(), stored.size()))
                                .scaled(storedPart, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage upright = part.transformed(m_orientation.transform(QSizeF(part.size())));
        const std::lock_guard drawing(canvasInUse);
        QPainter(&canvas).drawImage(target.topLeft(), upright);
        return true;
    }

    const HeifItems &m_items;
    quint32 m_grid;
    QList<quint32> m_tiles;
    HeifItems::Grid m_layout;
    Orientation m_orientation;
    QSize m_tileSize;
    QSize m_largestTile{0, 0};
    qint64 m_tileBytes = 0;
};

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The picture decoded whole by libheif, then shrunk to the target.
DecodedPicture decodeWhole(const HeifItems &items, heif_context *context, const heif_image_handle *handle, heif_item_id id,
                           QSize fit, QSize full)
{
    const qint64 whole = wholeDecodeBytes(items, id, heif()->heif_image_handle_has_alpha_channel(handle));
    if (whole < 0)
        return DecodedPicture::refused(QStringLiteral("HEIF picture whose decoded size cannot be told"), full);
    const QSize own = sizeOf(handle);
    const QSize fitted = PictureFit::largestWithin(PictureFit::within(own, fit), PictureBudget::largestPicture);
    // The HEVC decoder's thread, and Qt's pool when the picture is shrunk.
    const qint64 peak = whole + DecoderThreads::stackBytes + (fitted == own ? 0 : PictureFit::bytesOf(fitted) + DecoderThreads::poolBytes);
    if (peak > PictureBudget::perDecode)
        return DecodedPicture::refused(
            QStringLiteral("HEIF picture of %1 needs %2 MB to decode whole").arg(sizeText(own)).arg(peak >> 20), full);
    // libheif refuses to compose a picture with a side at or past its limit.
    heif()->heif_context_set_maximum_image_size_limit(context, std::max(own.width(), own.height()) + 1);
    const QImage decoded = decodeHandle(handle, true, own);
    if (decoded.isNull())
        return DecodedPicture::refused(QStringLiteral("libheif could not decode the picture"), full);
    return {PictureFit::shrunk(decoded, fit), full, {}};
}

// Phones declare the colour on the primary picture only: a thumbnail that declares none takes the
// primary's.
DecodedPicture withColourOf(const heif_image_handle *primary, DecodedPicture decoded)
{
    if (!decoded.image.isNull() && !decoded.image.colorSpace().isValid())
        decoded.image.setColorSpace(colourSpaceOf(primary));
    return decoded;
}

DecodedPicture decodeTiles(const HeifItems &items, const heif_image_handle *handle, const TiledGrid &grid, QSize target,
                           QSize full)
{
    // The tiles are reached through a copy of the file with nothing hidden.
    const auto peakWith = [&](int tilesAtOnce) { return grid.peakBytes(target, tilesAtOnce) + items.fileSize(); };
    if (peakWith(1) > PictureBudget::perDecode)
        return DecodedPicture::refused(QStringLiteral("HEIF grid of %1 needs %2 MB for a picture of %3")
                                           .arg(sizeText(grid.storedSize()))
                                           .arg(peakWith(1) >> 20)
                                           .arg(sizeText(target)),
                                       full);
    // Tiles decoded at once: as many as the processors allow, up to the bound, within the
    // decode's memory. Under
    // AddressSanitizer every thread maps stacks of its own that the decoder's cap counts: one tile
    // at a time there.
#ifdef QUORVANTA_SANITIZED_HEAP
    int tilesAtOnce = 1;
#else
    int tilesAtOnce = std::clamp(QThread::idealThreadCount(), 1, DecoderThreads::mostTilesAtOnce);
#endif
    while (tilesAtOnce > 1 && peakWith(tilesAtOnce) > PictureBudget::perDecode)
        --tilesAtOnce;
    QImage image = grid.decode(items.withNoItemHidden(), target, tilesAtOnce);
    if (image.isNull())
        return DecodedPicture::refused(QStringLiteral("libheif could not decode a tile of the grid"), full);
    image.setColorSpace(colourSpaceOf(handle));
    return {image, full, {}};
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

DecodedPicture decode(const QByteArray &data, QSize fit, QSize shown)
{
    if (!heif())
        return DecodedPicture::refused(QStringLiteral("libheif is not available"));
    const auto items = HeifItems::read(data);
    if (!items || !items->derivedPicturesAreMadeOfPictures() || !items->derivedPicturesKeepTheirDeclaredSize())
        return DecodedPicture::refused(QStringLiteral("HEIF file whose pictures are made of other items or compose past their size"));
    const Context context = contextOf(data);
    const Handle primary = context ? primaryOf(context.get()) : Handle();
    heif_item_id primaryId = 0;
    if (!primary || heif()->heif_context_get_primary_image_ID(context.get(), &primaryId).code != heif_error_Ok)
        return DecodedPicture::refused(QStringLiteral("no HEIF picture libheif reads"));
    const QSize full = sizeOf(primary.get());
    if (full.isEmpty())
        return DecodedPicture::refused(QStringLiteral("HEIF picture without a size"));
    const QSize target = PictureFit::largestWithin(PictureFit::within(full, fit), PictureBudget::largestPicture);
    const QSize shownAt = PictureFit::largestWithin(PictureFit::within(full, shown.isValid() ? shown : fit), PictureBudget::largestPicture);
    if (fit.isValid())
        if (const auto [thumbnail, id] = thumbnailFor(primary.get(), shownAt); thumbnail)
            return withColourOf(primary.get(), decodeWhole(*items, context.get(), thumbnail.get(), id, fit, full));
    if (items->type(primaryId) == "grid" && !heif()->heif_image_handle_has_alpha_channel(primary.get())) {
        TiledGrid grid(*items, primaryId);
        if (const QString unfit = grid.plan(); unfit.isEmpty())
            return decodeTiles(*items, primary.get(), grid, target, full);
    }
    return decodeWhole(*items, context.get(), primary.get(), primaryId, fit, full);
}

} // namespace HeifPicture
