#pragma once

#include "photoedit/PhotoEdit.h"
#include "photoedit/PhotoSaver.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The state behind the full-size photo preview: which photo of the list is shown, its pending
// edit, zoom and pan, crop mode, and saving. Decoding and rendering run on workers; a result that
// arrives after the photo or the edit changed is dropped.
class PhotoPreviewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // Each photo: an object or map with "localURL" (file URL or path of the downloaded copy; empty
    // while there is none) and "remote" (its path on the phone). Read once, when the preview opens.
    Q_PROPERTY(QVariantList photos READ photos WRITE setPhotos NOTIFY photosChanged)
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY startChanged)
    // The adb serial of the phone the photos come from; saving to the phone needs it.
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    // Does the saving; it outlives the preview, so its toast can show once the preview closed.
    Q_PROPERTY(PhotoSaver *saver READ saver WRITE setSaver NOTIFY saverChanged)

    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY photosChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY indexChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool edited READ edited NOTIFY editChanged)
    Q_PROPERTY(int quarterTurns READ quarterTurns NOTIFY editChanged)
    Q_PROPERTY(bool flipH READ flipH NOTIFY editChanged)
    // A render or a crop is on its way; the picture shown is not yet the current edit's.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QSizeF imageSize READ imageSize NOTIFY imageChanged)
    Q_PROPERTY(int imageRevision READ imageRevision NOTIFY imageChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(QPointF pan READ pan NOTIFY panChanged)
    Q_PROPERTY(QSizeF containerSize READ containerSize WRITE setContainerSize NOTIFY containerSizeChanged)

    Q_PROPERTY(bool cropping READ cropping NOTIFY croppingChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QRectF selectionRect READ selectionRect NOTIFY selectionChanged)

public:
    // The displayed copy's longer side: a fixed pixel size, so every screen shows the same picture.
    static constexpr int displayLongSide = 2560;

    explicit PhotoPreviewModel(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { open(); }
    // Shows the photo at start (the preview's first load).
    Q_INVOKABLE void open();

    QVariantList photos() const { return m_photos; }
    void setPhotos(const QVariantList &photos);
    int start() const { return m_start; }
    void setStart(int start);
    QString serial() const { return m_serial; }
    void setSerial(const QString &serial);
    PhotoSaver *saver() const { return m_saver; }
    void setSaver(PhotoSaver *saver);

    int index() const { return m_index; }
    int count() const { return int(m_photos.size()); }
    QString fileName() const;
    bool loading() const { return m_loading; }
    bool edited() const { return m_edited; }
    int quarterTurns() const { return m_edit.quarterTurns; }
    bool flipH() const { return m_edit.flipH; }
    PhotoEdit edit() const { return m_edit; }
    bool busy() const { return m_renderPending || m_baking; }
    bool hasImage() const { return !m_display.isNull(); }
    QSizeF imageSize() const { return QSizeF(m_display.size()); }
    int imageRevision() const { return m_imageRevision; }
    bool canSave() const { return hasImage() && !busy(); }
    // The picture shown: the current photo's display copy with the edit applied.
    QImage displayImage() const { return m_display; }
    // The picture edits are applied to (crops baked in): the photo at full size, or at the largest
    // size the decode budget allows.
    QImage baseImage() const { return m_base; }

    qreal zoom() const { return m_zoom; }
    QPointF pan() const { return m_pan; }
    QSizeF containerSize() const { return m_containerSize; }
    void setContainerSize(const QSizeF &size);

    bool cropping() const { return m_cropping; }
    bool hasSelection() const { return selection().has_value(); }
    QRectF selectionRect() const { return selection().value_or(QRectF()); }

    // Where a picture of this size lies in the area at scale 1.
    Q_INVOKABLE QRectF fittedRect(const QSizeF &picture, const QSizeF &area) const;

    Q_INVOKABLE void step(int delta);
    Q_INVOKABLE void setZoom(qreal value);
    // Double click: back to 1 from a zoom, else 2.5.
    Q_INVOKABLE void toggleZoom();
    Q_INVOKABLE void pinchUpdated(qreal scale);
    Q_INVOKABLE void pinchFinished();
    Q_INVOKABLE void dragUpdated(const QPointF &translation);
    Q_INVOKABLE void dragFinished();

    Q_INVOKABLE void rotate(int delta);
    Q_INVOKABLE void toggleFlip();
    Q_INVOKABLE void beginCrop();
    Q_INVOKABLE void cancelCrop();
    // A drag over the image area in crop mode, in the area's coordinates.
    Q_INVOKABLE void cropDragUpdated(const QPointF &start, const QPointF &current);
    Q_INVOKABLE void applyCrop();
    // Hands the photo, edited or not, to the saver and closes the preview.
    Q_INVOKABLE void save(bool toPhone);

Q_SIGNALS:
    void photosChanged();
    void startChanged();
    void serialChanged();
    void saverChanged();
    void indexChanged();
    void loadingChanged();
    void editChanged();
    void busyChanged();
    void imageChanged();
    void canSaveChanged();
    void zoomChanged();
    void panChanged();
    void containerSizeChanged();
    void croppingChanged();
    void selectionChanged();
    void closeRequested();

private:
    struct Loaded
    {
        QByteArray original;
        QImage base;
        QImage display;
        bool reduced;
    };
    static std::optional<Loaded> load(const QString &path);
    QString localPath(int position) const;
    QString remotePath(int position) const;
    int shownPosition() const;

    void loadCurrent();
    void refreshImage();
    void changeEdit(const PhotoEdit &edit);
    void showImage(const QImage &image);
    void setLoading(bool loading);
    void setRenderPending(bool pending);
    void setBaking(bool baking);
    void setPan(QPointF pan);
    void resetZoomAndPan();
    void leaveCrop();
    std::optional<QRectF> selection() const;
    // The size of the shown picture once the current edit is rendered.
    QSizeF editedSize() const;
    // Emits canSaveChanged/busyChanged when what they read changed.
    void notifyBusyAndSave(bool wasBusy, bool couldSave);

    QVariantList m_photos;
    int m_start = 0;
    QString m_serial;
    QPointer<PhotoSaver> m_saver;

    int m_index = 0;
    QByteArray m_original;
    // The photo is larger than the decode budget lets the editor hold: m_base is smaller than it.
    bool m_reduced = false;
    QImage m_base;
    QImage m_displaySource;
    QImage m_display;
    int m_imageRevision = 0;
    PhotoEdit m_edit;
    bool m_edited = false;
    bool m_loading = true;
    bool m_renderPending = false;
    bool m_baking = false;
    // Every load and render carries the generation it started in; a later one makes it stale.
    quint64 m_loadGeneration = 0;
    quint64 m_renderGeneration = 0;

    qreal m_zoom = 1;
    qreal m_lastZoom = 1;
    QPointF m_pan;
    QPointF m_lastPan;
    QSizeF m_containerSize;

    bool m_cropping = false;
    std::optional<QPointF> m_cropFrom;
    std::optional<QPointF> m_cropTo;
};
