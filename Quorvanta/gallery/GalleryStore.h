#pragma once

#include "gallery/GalleryPhoto.h"
#include "ui/TimedText.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class ADBManager;
class DateLabels;
class UserDefaults;

// The gallery's model: the newest pictures of the phone, their cached copies (pulled six at a
// time into a private cache folder), the day sections, the multi-selection and saves into a local
// folder, with a short status toast (the preview's saves go through PhotoSaver). Main thread only.
// A listing belongs to the phone it was made for: a change of phone drops it, and the results of
// a load that was overtaken are dropped.
class GalleryStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY photosChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(bool selecting READ isSelecting WRITE setSelecting NOTIFY selectingChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QString cacheDir READ cacheDir CONSTANT)

public:
    static constexpr int listingLimit = 120;
    static constexpr int batchSize = 6;
    static constexpr int toastMilliseconds = 2500;

    explicit GalleryStore(QObject *parent = nullptr);
    GalleryStore(ADBManager &adb, UserDefaults &defaults, QString cacheDir, QObject *parent = nullptr);

    // The private cache folder in the user's cache directory.
    static QString defaultCacheDir();

    const QList<GalleryPhoto> &photos() const { return m_photos; }
    int count() const { return int(m_photos.size()); }
    bool isLoading() const { return m_loading; }
    QString toast() const { return m_toast.text(); }
    QString serial() const { return m_serial; }
    bool isSelecting() const { return m_selecting; }
    void setSelecting(bool selecting);
    const QSet<QUuid> &selected() const { return m_selected; }
    int selectedCount() const { return int(m_selected.size()); }
    QString cacheDir() const { return m_cacheDir; }

    // Lists and caches the phone's pictures; ignored while a load runs. Never fails: a failed
    // listing gives an empty gallery.
    QCoro::Task<> load(QString serial);
    // The page's phone: another phone than the one listed drops the listing and loads anew; the
    // same phone (or none) loads only when nothing is listed.
    Q_INVOKABLE void showPhone(const QString &phoneId, const QString &serial);
    Q_INVOKABLE void refresh(const QString &serial);

    QList<GallerySection> sections() const;
    static QList<GallerySection> sectionsOf(const QList<GalleryPhoto> &photos, const DateLabels &labels);
    // All photos in section order: the preview's list (for QML as maps, as photoAt gives them).
    QList<GalleryPhoto> previewPhotos() const;
    Q_INVOKABLE QVariantList previewList() const;
    // The grid's rows for a column count: {sectionId, label, indexes} with indexes into photos.
    Q_INVOKABLE QVariantList rows(int columns) const;
    Q_INVOKABLE QVariantMap photoAt(int index) const;
    // The position of photos[index] in the preview list, 0 when absent.
    Q_INVOKABLE int previewStart(int index) const;

    void toggle(const QUuid &id);
    Q_INVOKABLE void toggleAt(int index);
    Q_INVOKABLE void cancelSelection();

    QString defaultSaveFolder() const;
    Q_INVOKABLE QString defaultSaveFolderName() const;
    void save(const QList<GalleryPhoto> &photos, const QString &folder);
    Q_INVOKABLE void saveAt(int index);
    // An empty folder means the default folder.
    Q_INVOKABLE void saveSelected(const QString &folder = {});
    // Asks for a folder, then saves the selection there; a cancelled choice saves nothing.
    Q_INVOKABLE void chooseFolderAndSaveSelected();

signals:
    void photosChanged();
    void loadingChanged();
    void toastChanged();
    void serialChanged();
    void selectingChanged();
    void selectionChanged();
    // One picture changed (its cached copy arrived).
    void photoChanged(int index);

private:
    QCoro::Task<> cachePhoto(int generation, int index, QString serial, QString remote, double phoneDate);
    void clear();
    void setPhotos(QList<GalleryPhoto> photos);
    void setLoading(bool loading);
    void setSerial(const QString &serial);
    void setLocalPath(int index, const QString &path);
    void showToast(const QString &text);

    ADBManager &m_adb;
    UserDefaults &m_defaults;
    QString m_cacheDir;
    QList<GalleryPhoto> m_photos;
    bool m_loading = false;
    TimedText m_toast{this, std::chrono::milliseconds(toastMilliseconds), [this] { emit toastChanged(); }};
    QString m_serial;
    QString m_phoneId;
    bool m_selecting = false;
    QSet<QUuid> m_selected;
    int m_generation = 0;
};
