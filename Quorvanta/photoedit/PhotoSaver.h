#pragma once

#include "adb/ADBManager.h"
#include "photoedit/PhotoEdit.h"
#include "platform/UserDefaults.h"
#include "ui/TimedText.h"

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

// Saves a previewed photo into the computer's save folder or back to the phone, and tells how it
// went in its toast, which the gallery page shows after the preview has closed. Never overwrites
// a file on either side: a taken name gets " (n)" before its extension. The application's one
// saver outlives the gallery page: a save goes on when the user leaves the section, and its
// outcome then goes where the page's toast cannot show it.
class PhotoSaver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    // The page that shows the toast, while it exists.
    Q_PROPERTY(QObject *toastPage READ toastPage WRITE setToastPage NOTIFY toastPageChanged)

public:
    static constexpr auto phoneFolder = "/sdcard/Pictures/Quorvanta";

    // What is saved: the file's own bytes, or, when edited, the decoded picture with its edit,
    // rendered to PNG on a worker. A photo too large for the decode budget is edited at a smaller
    // size (reduced); its edited copy is saved at that size, and the toast says which.
    struct Picture
    {
        QByteArray original;
        QImage base;
        PhotoEdit edit;
        bool edited = false;
        bool reduced = false;
    };

    explicit PhotoSaver(QObject *parent = nullptr);
    ~PhotoSaver() override;

    // The instance QML sees (PhotoSaverForeign); set before the engine loads. Without one, an
    // engine makes its own.
    static void setQmlInstance(PhotoSaver *saver);
    static PhotoSaver *create(QQmlEngine *, QJSEngine *);

    // Tests hand in their own adb runner and settings store.
    void setAdbManager(ADBManager *adb) { m_adb = adb; }
    void setUserDefaults(UserDefaults *defaults) { m_defaults = defaults; }

    QString toast() const { return m_toast.text(); }
    QObject *toastPage() const { return m_toastPage; }
    void setToastPage(QObject *page);
    // Where an outcome goes while no page shows the toast; without it, into the toast all the same.
    void setReportWithoutPage(std::function<void(const QString &)> report) { m_reportWithoutPage = std::move(report); }

    // The folder named by the setting "galleryFolder" when it exists, else the user's Downloads.
    QString defaultSaveFolder() const;
    static QString saveFolderOf(const UserDefaults &defaults);

    // Both report through the toast and return whether the picture was saved.
    QCoro::Task<bool> saveToComputer(Picture picture, QString name, QString folder = {});
    QCoro::Task<bool> saveToPhone(Picture picture, QString name, QString serial);

Q_SIGNALS:
    void toastChanged();
    void toastPageChanged();

private:
    ADBManager &adb() const;
    UserDefaults &defaults() const;
    // How a write of the picture went, and the picture's size when it was saved smaller than the
    // photo.
    struct Written
    {
        bool done = false;
        QSize reducedSize;
    };
    // Writes the file's own bytes, or the edit encoded as PNG straight into the file (a large
    // edit is never held as PNG bytes as well). For a worker.
    static Written writePicture(const Picture &picture, QFile &file);
    static Written writeIntoFolder(const Picture &picture, const QString &folder, const QString &name);
    QCoro::Task<std::optional<QString>> freePhoneName(QString serial, QString name);
    void show(const QString &message);

    QPointer<ADBManager> m_adb;
    QPointer<UserDefaults> m_defaults;
    QPointer<QObject> m_toastPage;
    std::function<void(const QString &)> m_reportWithoutPage;
    TimedText m_toast{this, std::chrono::milliseconds(2500), [this] { emit toastChanged(); }};
};
