#pragma once

#include "adb/ADBManager.h"
#include "photoedit/PhotoEdit.h"
#include "platform/UserDefaults.h"
#include "ui/TimedText.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

// Saves a previewed photo into the computer's save folder or back to the phone, and tells how it
// went in its toast, which the gallery page shows after the preview has closed. Never overwrites
// a file on either side: a taken name gets " (n)" before its extension.
class PhotoSaver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)

public:
    static constexpr auto phoneFolder = "/sdcard/Pictures/Quorvanta";

    // What is saved: the file's own bytes, or, when edited, the decoded picture with its edit,
    // rendered to PNG on a worker.
    struct Picture
    {
        QByteArray original;
        QImage base;
        PhotoEdit edit;
        bool edited = false;
    };

    explicit PhotoSaver(QObject *parent = nullptr);

    // Tests hand in their own adb runner and settings store.
    void setAdbManager(ADBManager *adb) { m_adb = adb; }
    void setUserDefaults(UserDefaults *defaults) { m_defaults = defaults; }

    QString toast() const { return m_toast.text(); }

    // The folder named by the setting "galleryFolder" when it exists, else the user's Downloads.
    QString defaultSaveFolder() const;
    static QString saveFolderOf(const UserDefaults &defaults);

    // Both report through the toast and return whether the picture was saved.
    QCoro::Task<bool> saveToComputer(Picture picture, QString name, QString folder = {});
    QCoro::Task<bool> saveToPhone(Picture picture, QString name, QString serial);

Q_SIGNALS:
    void toastChanged();

private:
    ADBManager &adb() const;
    UserDefaults &defaults() const;
    static QFuture<std::optional<QByteArray>> bytesOf(const Picture &picture);
    QCoro::Task<std::optional<QString>> freePhoneName(QString serial, QString name);
    void show(const QString &message);

    QPointer<ADBManager> m_adb;
    QPointer<UserDefaults> m_defaults;
    TimedText m_toast{this, std::chrono::milliseconds(2500), [this] { emit toastChanged(); }};
};
