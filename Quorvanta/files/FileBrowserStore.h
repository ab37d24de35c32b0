#pragma once

#include "adb/ADBManager.h"
#include "platform/RecordListModel.h"
#include "ui/TimedText.h"
#include "adb/ConnectedPhoneTracker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class PhoneFileMimeData;

// The file browser's model: one folder of the connected phone, its listing, and the file
// operations on it (upload or install, download, drag out). Lives with its page, on the main
// thread. A listing belongs to the phone, folder and request it came from: an answer that is
// no longer the newest is dropped, and another phone empties the list and lists anew.
class FileBrowserStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(bool hasPhone READ hasPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(QObject *crumbs READ crumbModel CONSTANT)
    Q_PROPERTY(QString uploadPrompt READ uploadPrompt NOTIFY pathChanged)
    Q_PROPERTY(QObject *visibleEntries READ visibleEntryModel CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleEntriesChanged)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY visibleEntriesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    Q_PROPERTY(bool showSystem READ showSystem WRITE setShowSystem NOTIFY showSystemChanged)

public:
    using DirEntry = ADBManager::DirEntry;
    static constexpr std::chrono::milliseconds defaultToastLifetime{3000};

    explicit FileBrowserStore(QObject *parent = nullptr);
    explicit FileBrowserStore(ADBManager &adb, QObject *parent = nullptr);
    ~FileBrowserStore() override;

    QObject *deviceManager() const;
    void setDeviceManager(QObject *manager);
    bool hasPhone() const { return m_phone.device().has_value(); }
    // The adb serial to address the connected phone by; empty without one.
    QString phoneSerial() const;

    QString path() const { return m_path; }
    // Changes the folder shown; the caller lists it next.
    void setPath(const QString &path);
    QObject *crumbModel() { return &m_crumbModel; }
    QString uploadPrompt() const;
    const QList<DirEntry> &entries() const { return m_entries; }
    // The folder the entries were listed from.
    QString listedPath() const { return m_listedPath; }
    QList<DirEntry> visibleEntries() const { return visibleOf(m_entries, m_showSystem); }
    // The rows of a listing: hidden system folders left out unless shown, folders first,
    // then by label in the user's collation; equal labels keep the listing order.
    static QList<DirEntry> visibleOf(const QList<DirEntry> &entries, bool showSystem);
    QObject *visibleEntryModel() { return &m_visibleModel; }
    int visibleCount() const { return m_visibleModel.rowCount(); }
    int hiddenCount() const;
    bool loading() const { return m_loading; }
    QString toast() const { return m_toast.text(); }
    bool showSystem() const { return m_showSystem; }
    void setShowSystem(bool show);
    void setToastLifetime(std::chrono::milliseconds lifetime) { m_toast.setLifetime(lifetime); }

    QString childPath(const QString &name) const;

    QCoro::Task<> load(QString serial);
    // Sends every file into the folder shown when the batch starts (an APK is installed),
    // under a name no phone file has yet; one toast per file, then the folder is listed.
    QCoro::Task<> upload(QList<QUrl> files, QString serial);
    // Saves a listed file into the Downloads folder under a name no file there has yet.
    QCoro::Task<> download(QString name, QString serial);
    // The drag data of a listed file (not of folders and links); pulls when a drop asks.
    std::unique_ptr<PhoneFileMimeData> dragData(const QString &name, const QString &serial) const;

    // The page's actions, for the connected phone.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void open(const QString &name);
    Q_INVOKABLE void jumpTo(const QString &path);
    Q_INVOKABLE void save(const QString &name);
    Q_INVOKABLE void send(const QList<QUrl> &files);
    Q_INVOKABLE void pickAndUpload();
    Q_INVOKABLE void startDrag(const QString &name);

signals:
    void deviceManagerChanged();
    void phoneChanged();
    void pathChanged();
    void visibleEntriesChanged();
    void loadingChanged();
    void toastChanged();
    void showSystemChanged();

private:
    void onPhoneKeyChanged();
    std::optional<DirEntry> listedEntry(const QString &name) const;
    QString listedChildPath(const QString &name) const;
    void setEntries(QList<DirEntry> entries, const QString &listedPath);
    void setLoading(bool loading);
    void showToast(const QString &text);
    void refreshVisibleModel();
    QCoro::Task<bool> sendOne(QUrl file, QString folder, QString serial);
    QCoro::Task<std::optional<QString>> freePhonePath(QString folder, QString name, QString serial);

    QPointer<ADBManager> m_adb;
    ConnectedPhoneTracker m_phone;
    QString m_path;
    RecordListModel m_crumbModel;
    QList<DirEntry> m_entries;
    QString m_listedPath;
    RecordListModel m_visibleModel;
    bool m_loading = false;
    TimedText m_toast{this, defaultToastLifetime, [this] { emit toastChanged(); }};
    bool m_showSystem = false;
    quint64 m_generation = 0;
};
