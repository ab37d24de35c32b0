/*
 * Holds the previewed photo and its pending edit. open() and step() choose an index, loadCurrent()
 * clears the old state and has the file decoded on a worker thread, and refreshImage() renders the
 * edit onto a screen-sized copy. Turns and flips stay as values in m_edit, while a crop is baked
 * into the full-size m_base. Worker results come back on the model's thread and count only while
 * the generation number they started with is current. save() passes the picture and what is left
 * of the edit to the saver.
 */
#include "photoedit/PhotoPreviewModel.h"

#include "photoedit/CropGeometry.h"
#include "photoedit/EditRenderer.h"
#include "photoedit/SaveName.h"
#include "platform/FileName.h"
#include "platform/picture/PictureGate.h"

#include <QMetaProperty>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr qreal minZoom = 1;
constexpr qreal maxZoom = 6;

// A field of one photo as the gallery hands it over: an object, a value type or a map.
QVariant photoField(const QVariant &photo, const char *name)
{
    if (QObject *object = photo.value<QObject *>())
        return object->property(name);
    // Value types are read through their meta-object. A property they do not have gives an invalid
    // variant, which later reads as an empty string.
    if (const QMetaObject *gadget = photo.metaType().metaObject()) {
        const int index = gadget->indexOfProperty(name);
        return index < 0 ? QVariant() : gadget->property(index).readOnGadget(photo.constData());
    }
    return photo.toMap().value(QString::fromLatin1(name));
}

} // namespace

PhotoPreviewModel::PhotoPreviewModel(QObject *parent)
    : QObject(parent)
{
}

void PhotoPreviewModel::setPhotos(const QVariantList &photos)
{
    m_photos = photos;
    emit photosChanged();
}

void PhotoPreviewModel::setStart(int start)
{
    if (m_start != start) {
        m_start = start;
        emit startChanged();
    }
}

void PhotoPreviewModel::setSerial(const QString &serial)
{
    if (m_serial != serial) {
        m_serial = serial;
        emit serialChanged();
    }
}

void PhotoPreviewModel::setSaver(PhotoSaver *saver)
{
    if (m_saver != saver) {
        m_saver = saver;
        emit saverChanged();
    }
}

void PhotoPreviewModel::open()
{
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // photos. A start of 7 with 3 photos opens index 2.
    m_index = std::clamp(m_start, 0, std::max(0, count() - 1));
    emit indexChanged();
    loadCurrent();
}

// Follows a list that has shrunk below m_index, and gives -1 for an empty list, which the path
// methods answer with an empty string.
int PhotoPreviewModel::shownPosition() const
{
    return std::min(m_index, count() - 1);
}

QString PhotoPreviewModel::localPath(int position) const
{
    if (position < 0)
        return {};
    const QVariant value = photoField(m_photos.at(position), "localURL");
    const QUrl url = value.toUrl();
    // A file URL is turned into a path; a plain path such as "/tmp/a.jpg" has no scheme and is
    // returned as it is.
    if (url.isLocalFile())
        return url.toLocalFile();
    return value.toString();
}

QString PhotoPreviewModel::remotePath(int position) const
{
    return position < 0 ? QString() : photoField(m_photos.at(position), "remote").toString();
}

QString PhotoPreviewModel::fileName() const
{
    return FileName::withoutBidiControls(FileName::lastComponent(remotePath(shownPosition())));
}

// Runs on a worker thread and works on its argument alone, so it needs no lock. Unreadable files
// and undecodable pictures both give nothing.
std::optional<PhotoPreviewModel::Loaded> PhotoPreviewModel::load(const QString &path)
{
    std::optional<QByteArray> bytes = PictureGate::readFile(path);
    if (!bytes)
        return std::nullopt;
    Loaded loaded{std::move(*bytes), {}, {}, false};
    DecodedPicture decoded = EditRenderer::decode(loaded.original);
    if (decoded.image.isNull())
        return std::nullopt;
    loaded.reduced = decoded.isReduced();
    loaded.base = std::move(decoded.image);
    loaded.display = EditRenderer::displayCopy(loaded.base, displayLongSide);
    return loaded;
}

void PhotoPreviewModel::loadCurrent()
{
    // Taken before any field changes, since several are reset directly below and
    // notifyBusyAndSave() needs the earlier values to tell whether to signal.
    const bool wasBusy = busy();
    const bool couldSave = canSave();
    const quint64 generation = ++m_loadGeneration;
    // Drops a render still under way for the previous photo, which would otherwise appear over the
    // new one.
    ++m_renderGeneration;
    m_renderPending = false;
    m_baking = false;
    m_edit = PhotoEdit();
    m_edited = false;
    emit editChanged();
    resetZoomAndPan();
    m_original.clear();
    m_reduced = false;
    m_base = QImage();
    m_displaySource = QImage();
    showImage(QImage());
    notifyBusyAndSave(wasBusy, couldSave);

    const QString path = localPath(shownPosition());
    if (path.isEmpty()) {
        setLoading(false);
        return;
    }
    setLoading(true);
    QtConcurrent::run(&PhotoPreviewModel::load, path).then(this, [this, generation](std::optional<Loaded> loaded) {
        // The user has moved on to another photo; its own load now controls the loading flag, so
        // this result must not touch it.
        if (generation != m_loadGeneration)
            return;
        if (loaded) {
            m_original = std::move(loaded->original);
            m_reduced = loaded->reduced;
            m_base = std::move(loaded->base);
            m_displaySource = std::move(loaded->display);
            // Called before loading ends, so the render is already marked as pending when the
            // loading flag clears.
            refreshImage();
        }
        setLoading(false);
    });
}

void PhotoPreviewModel::refreshImage()
{
    if (m_displaySource.isNull())
        return;
    // Two quick turns start two renders, say 5 and 6. Whichever finishes first, 5 no longer
    // matches and is dropped, so the picture shown belongs to the latest edit.
    const quint64 generation = ++m_renderGeneration;
    setRenderPending(true);
    QtConcurrent::run(&EditRenderer::apply, m_displaySource, m_edit).then(this, [this, generation](QImage image) {
        if (generation != m_renderGeneration)
            return;
        showImage(image);
        setRenderPending(false);
    });
}

void PhotoPreviewModel::showImage(const QImage &image)
{
    const bool couldSave = canSave();
    m_display = image;
    // Tells the drawing item that its texture is out of date.
    ++m_imageRevision;
    emit imageChanged();
    if (couldSave != canSave())
        emit canSaveChanged();
}

void PhotoPreviewModel::changeEdit(const PhotoEdit &edit)
{
    m_edit = edit;
    m_edited = true;
    emit editChanged();
    refreshImage();
}

void PhotoPreviewModel::setLoading(bool loading)
{
    if (m_loading != loading) {
        m_loading = loading;
        emit loadingChanged();
    }
}

// The callers read both states before their change and pass them in, so a signal goes out just
// when the combined value has really flipped.
void PhotoPreviewModel::notifyBusyAndSave(bool wasBusy, bool couldSave)
{
    if (wasBusy != busy())
        emit busyChanged();
    if (couldSave != canSave())
        emit canSaveChanged();
}

void PhotoPreviewModel::setRenderPending(bool pending)
{
    const bool wasBusy = busy();
    const bool couldSave = canSave();
    m_renderPending = pending;
    notifyBusyAndSave(wasBusy, couldSave);
}

void PhotoPreviewModel::setBaking(bool baking)
{
    const bool wasBusy = busy();
    const bool couldSave = canSave();
    m_baking = baking;
    notifyBusyAndSave(wasBusy, couldSave);
}

void PhotoPreviewModel::step(int delta)
{
    if (m_cropping)
        return;
    const int target = m_index + delta;
    // Stepping stops at both ends and does not wrap round.
    if (target < 0 || target >= count())
        return;
    m_index = target;
    emit indexChanged();
    loadCurrent();
}

void PhotoPreviewModel::setPan(QPointF pan)
{
    if (m_pan != pan) {
        m_pan = pan;
        emit panChanged();
    }
}

void PhotoPreviewModel::resetZoomAndPan()
{
    setZoom(1);
}

void PhotoPreviewModel::setZoom(qreal value)
{
    const qreal zoom = std::clamp(value, minZoom, maxZoom);
    if (m_zoom != zoom) {
        m_zoom = zoom;
        emit zoomChanged();
    }
    // The settled zoom is the base for the next pinch. At 1 the picture is centred again, so the
    // pan is cleared too.
    m_lastZoom = m_zoom;
    if (m_zoom <= 1) {
        m_lastPan = QPointF();
        setPan(QPointF());
    }
}

void PhotoPreviewModel::toggleZoom()
{
    if (!m_cropping)
        setZoom(m_zoom > 1 ? 1 : 2.5);
}

void PhotoPreviewModel::pinchUpdated(qreal scale)
{
    if (m_cropping)
        return;
    // scale counts from the start of the pinch, so it multiplies the settled zoom and not the
    // current one: from 2, scales of 1.5 and then 2 give 3 and then 4. A scale of 4 would give 8
    // and is held at 6.
    const qreal zoom = std::clamp(m_lastZoom * scale, minZoom, maxZoom);
    if (m_zoom != zoom) {
        m_zoom = zoom;
        emit zoomChanged();
    }
}

void PhotoPreviewModel::pinchFinished()
{
    // Settles the zoom reached, and recentres the picture if it was pinched back to 1.
    if (!m_cropping)
        setZoom(m_zoom);
}

void PhotoPreviewModel::dragUpdated(const QPointF &translation)
{
    if (!m_cropping && m_zoom > 1)
        setPan(m_lastPan + translation);
}

void PhotoPreviewModel::dragFinished()
{
    if (!m_cropping)
        m_lastPan = m_pan;
}

void PhotoPreviewModel::setContainerSize(const QSizeF &size)
{
    if (m_containerSize != size) {
        m_containerSize = size;
        emit containerSizeChanged();
    }
}

QRectF PhotoPreviewModel::fittedRect(const QSizeF &picture, const QSizeF &area) const
{
    return CropGeometry::fittedRect(picture, area);
}

void PhotoPreviewModel::rotate(int delta)
{
    // A finished bake replaces m_edit with an empty edit, which would lose a turn made in the
    // meantime.
    if (m_baking)
        return;
    PhotoEdit edit = m_edit;
    // The count may grow or go negative; EditMapping and editedSize() look at its low bits alone.
    edit.quarterTurns += delta;
    changeEdit(edit);
}

void PhotoPreviewModel::toggleFlip()
{
    if (m_baking)
        return;
    PhotoEdit edit = m_edit;
    edit.flipH = !edit.flipH;
    changeEdit(edit);
}

void PhotoPreviewModel::beginCrop()
{
    m_cropFrom.reset();
    m_cropTo.reset();
    // The selection is measured against the picture fitted at scale 1, so zoom and pan have to be
    // undone first.
    setZoom(1);
    if (!m_cropping) {
        m_cropping = true;
        emit croppingChanged();
    }
    emit selectionChanged();
}

void PhotoPreviewModel::leaveCrop()
{
    m_cropFrom.reset();
    m_cropTo.reset();
    if (m_cropping) {
        m_cropping = false;
        emit croppingChanged();
    }
    emit selectionChanged();
}

void PhotoPreviewModel::cancelCrop()
{
    leaveCrop();
}

QSizeF PhotoPreviewModel::editedSize() const
{
    // Known from the edit alone, so a crop never measures against a picture whose render is still on its way.
    const QSizeF size(m_displaySource.size());
    return (m_edit.quarterTurns & 1) ? size.transposed() : size;
}

std::optional<QRectF> PhotoPreviewModel::selection() const
{
    return CropGeometry::selection(m_cropFrom, m_cropTo);
}

void PhotoPreviewModel::cropDragUpdated(const QPointF &start, const QPointF &current)
{
    if (!m_cropping)
        return;
    const QRectF fitted = fittedRect(editedSize(), m_containerSize);
    // Both corners are held to the fitted picture, so a drag that leaves it still selects up to
    // its edge.
    if (!m_cropFrom)
        m_cropFrom = CropGeometry::clamp(start, fitted);
    m_cropTo = CropGeometry::clamp(current, fitted);
    emit selectionChanged();
}

void PhotoPreviewModel::applyCrop()
{
    // Read before leaveCrop(), which clears the two corners it is computed from.
    const std::optional<QRectF> chosen = selection();
    const QRectF fitted = fittedRect(editedSize(), m_containerSize);
    // The size test also protects the division in normalised(). An unusable selection still leaves
    // crop mode, without changing the picture.
    const bool usable = chosen && !m_base.isNull() && hasImage() && !m_baking && fitted.width() > 0 && fitted.height() > 0;
    leaveCrop();
    if (!usable)
        return;
    PhotoEdit edit = m_edit;
    edit.crop = CropGeometry::normalised(*chosen, fitted);
    const quint64 generation = m_loadGeneration;
    setBaking(true);
    // Bakes from the full-size base, not the screen copy, so the crop keeps the picture's
    // resolution. Turns and flips pending in the edit are baked in with it.
    QtConcurrent::run([base = m_base, edit] {
        const QImage baked = EditRenderer::apply(base, edit);
        return std::pair(baked, EditRenderer::displayCopy(baked, displayLongSide));
    }).then(this, [this, generation](std::pair<QImage, QImage> baked) {
        if (generation != m_loadGeneration)
            return;
        m_base = std::move(baked.first);
        m_displaySource = std::move(baked.second);
        // The baked pixels already contain the edit, so keeping it would apply it twice. m_edited
        // stays true because the picture still differs from the file.
        m_edit = PhotoEdit();
        m_edited = true;
        emit editChanged();
        // Invalidates renders started from the picture before the crop; their results would
        // overwrite the baked one.
        ++m_renderGeneration;
        m_renderPending = false;
        showImage(m_displaySource);
        setBaking(false);
    });
}

void PhotoPreviewModel::save(bool toPhone)
{
    if (!canSave() || !m_saver)
        return;
    // The edit goes along with the base because turns and flips made since the last crop are not
    // in the base's pixels.
    PhotoSaver::Picture picture{m_original, m_base, m_edit, m_edited, m_reduced};
    const QString name = SaveName::forSave(fileName(), m_edited);
    if (toPhone)
        m_saver->saveToPhone(std::move(picture), name, m_serial);
    else
        m_saver->saveToComputer(std::move(picture), name);
    emit closeRequested();
}
