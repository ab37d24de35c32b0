/*
 * Writes a picture to a file on a worker thread, places it in a local folder or pushes it to the
 * phone through adb, and reports the outcome as a message. Both save coroutines share one picture
 * writer that touches no saver state, and check after each wait that the saver still exists before
 * using it again. The phone route depends on its order: staged file, folder, listing for a free
 * name, push, media scan.
 */
#include "photoedit/PhotoSaver.h"

#include "adb/ADBManager.h"
#include "adb/PhoneShell.h"
#include "photoedit/EditRenderer.h"
#include "photoedit/SaveName.h"
#include "platform/LocalDestination.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

namespace {

QString savedToPhoneText(QSize reducedSize)
{
    // A default QSize is invalid (-1×-1), which stands for "not reduced" here and in the
    // computer's message.
    if (reducedSize.isValid())
        return PhotoSaver::tr("휴대폰 ‘Pictures/Quorvanta’에 %1×%2 크기로 줄여 저장했어요")
            .arg(reducedSize.width())
            .arg(reducedSize.height());
    return PhotoSaver::tr("휴대폰 ‘Pictures/Quorvanta’에 저장했어요");
}
QString savedToComputerText(const QString &folder, QSize reducedSize)
{
    if (reducedSize.isValid())
        return PhotoSaver::tr("‘%1’ 폴더에 %2×%3 크기로 줄여 저장했어요").arg(folder).arg(reducedSize.width()).arg(reducedSize.height());
    return PhotoSaver::tr("‘%1’ 폴더에 저장했어요").arg(folder);
}
QString phoneFailureText()
{
    return PhotoSaver::tr("휴대폰에 저장하지 못했어요.");
}
QString computerFailureText()
{
    return PhotoSaver::tr("저장하지 못했어요. 다시 시도해 주세요.");
}

// adb joins the words after "shell" with spaces and the phone's shell parses the result, so
// callers must quote a path before passing it in.
QStringList shellLine(const QString &serial, const QStringList &words)
{
    return QStringList{QStringLiteral("-s"), serial, QStringLiteral("shell")} + words;
}

// Announces the new file to the phone's media scanner; the file URI is percent-encoded and quoted.
QStringList mediaScanLine(const QString &serial, const QString &remotePath)
{
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(remotePath).toEncoded());
    return shellLine(serial, {QStringLiteral("am"), QStringLiteral("broadcast"), QStringLiteral("-a"),
                              QStringLiteral("android.intent.action.MEDIA_SCANNER_SCAN_FILE"), QStringLiteral("-d"),
                              PhoneShell::quote(uri)});
}

// Returns a reference to the pointer, so callers can assign through it as well as read it.
PhotoSaver *&qmlInstance()
{
    static PhotoSaver *instance = nullptr;
    return instance;
}

} // namespace

PhotoSaver::PhotoSaver(QObject *parent)
    : QObject(parent)
{
}

PhotoSaver::~PhotoSaver()
{
    // Another saver, such as one an engine made for itself, must not clear the registration when
    // it goes.
    if (qmlInstance() == this)
        qmlInstance() = nullptr;
}

void PhotoSaver::setQmlInstance(PhotoSaver *saver)
{
    qmlInstance() = saver;
}

PhotoSaver *PhotoSaver::create(QQmlEngine *, QJSEngine *)
{
    PhotoSaver *saver = qmlInstance();
    if (!saver)
        return new PhotoSaver;  // owned by the engine, so it lasts as long as its pages
    // The engine would otherwise own the returned singleton and delete it along with itself, while
    // the application still holds it.
    QJSEngine::setObjectOwnership(saver, QJSEngine::CppOwnership);
    return saver;
}

void PhotoSaver::setToastPage(QObject *page)
{
    if (m_toastPage != page) {
        m_toastPage = page;
        emit toastPageChanged();
    }
}

ADBManager &PhotoSaver::adb() const
{
    // The QPointer turns null if the injected manager is destroyed, and the shared one then takes
    // over.
    return m_adb ? *m_adb : ADBManager::shared();
}

UserDefaults &PhotoSaver::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

QString PhotoSaver::defaultSaveFolder() const
{
    return saveFolderOf(defaults());
}

QString PhotoSaver::saveFolderOf(const UserDefaults &defaults)
{
    const QString chosen = defaults.stringValue(QStringLiteral("galleryFolder"));
    // Checked on each call, so a chosen folder that has since been removed falls back to
    // Downloads.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void PhotoSaver::show(const QString &message)
{
    // The page pointer clears itself when the page is destroyed, so a save finishing later lands
    // in the callback.
    if (!m_toastPage && m_reportWithoutPage)
        m_reportWithoutPage(message);
    else
        m_toast.show(message);
}

PhotoSaver::Written PhotoSaver::writePicture(const Picture &picture, QFile &file)
{
    // A short write counts as failure. The size stays unset even for a reduced photo, since the
    // original bytes keep their full size.
    if (!picture.edited)
        return {file.write(picture.original) == picture.original.size(), {}};
    const QImage edited = EditRenderer::apply(picture.base, picture.edit);
    // The size is taken after the edit, so a crop or turn shows in the reported numbers.
    return {EditRenderer::writePng(edited, &file), picture.reduced ? edited.size() : QSize()};
}

PhotoSaver::Written PhotoSaver::writeIntoFolder(const Picture &picture, const QString &folder, const QString &name)
{
    Written written;
    const bool placed = QDir().mkpath(folder) && LocalDestination::fillOntoFreeName(folder, name, [&](QFile &file) {
        written = writePicture(picture, file);
        return written.done;
    }).has_value();
    // Uses the placement's result rather than written.done: the picture may be written and still
    // not reach its final name.
    return {placed, written.reducedSize};
}

QCoro::Task<bool> PhotoSaver::saveToComputer(Picture picture, QString name, QString folder)
{
    QPointer<PhotoSaver> self(this);
    if (folder.isEmpty())
        folder = defaultSaveFolder();
    // The worker gets its own picture and strings and runs a static method, so it can finish after
    // the saver is gone.
    QFuture<Written> saving = QtConcurrent::run(&PhotoSaver::writeIntoFolder, std::move(picture), folder, name);
    const Written written = co_await saving;
    if (!self)
        co_return false;
    if (!written.done) {
        qCWarning(Log::app) << "photo not saved into" << folder;
        show(computerFailureText());
        co_return false;
    }
    show(savedToComputerText(UserFolders::shownName(folder), written.reducedSize));
    co_return true;
}

QCoro::Task<std::optional<QString>> PhotoSaver::freePhoneName(QString serial, QString name)
{
    const auto listing = co_await adb().listDirectory(serial, QString::fromLatin1(phoneFolder));
    // No value means the listing failed; an empty folder gives an empty list and the name passes
    // unchanged.
    if (!listing)
        co_return std::nullopt;
    // The phone's shared storage ignores case: "A.png" would replace "a.png".
    QSet<QString> taken;
    for (const ADBManager::DirEntry &entry : *listing)
        taken.insert(entry.name.toCaseFolded());
    // With "a.png" on the phone, "A.png" folds to the same key and becomes "A (2).png".
    co_return SaveName::unique(name, [&](const QString &candidate) { return taken.contains(candidate.toCaseFolded()); });
}

QCoro::Task<bool> PhotoSaver::saveToPhone(Picture picture, QString name, QString serial)
{
    if (serial.isEmpty()) {
        show(phoneFailureText());
        co_return false;
    }
    QPointer<PhotoSaver> self(this);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    // A private (0700) folder of our own, removed with everything in it when this save ends.
    QTemporaryDir staging(QDir(cache).filePath(QStringLiteral("photo-save-XXXXXX")));
    const QString staged = staging.filePath(QStringLiteral("picture"));
    // Only the path and validity are captured; the staging folder itself stays in the coroutine
    // frame, which keeps the file until the push is over.
    QFuture<Written> writing = QtConcurrent::run([picture = std::move(picture), staged, valid = staging.isValid()] {
        QFile file(staged);
        if (!valid || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Written{};
        const Written written = writePicture(picture, file);
        // Flushing here brings out a write error, such as a full disk, while it can still be
        // reported; closing in the destructor would hide it.
        return Written{written.done && file.flush(), written.reducedSize};
    });
    const Written written = co_await writing;
    if (!self)
        co_return false;
    if (!written.done) {
        show(tr("저장하지 못했어요."));
        co_return false;
    }

    const QString folder = QString::fromLatin1(phoneFolder);
    const QStringList makeFolder = shellLine(serial, {QStringLiteral("mkdir"), QStringLiteral("-p"), PhoneShell::quote(folder)});
    // The outcome is not read: the listing below decides whether the save goes on.
    co_await adb().run(makeFolder);
    if (!self)
        co_return false;
    const std::optional<QString> freeName = co_await freePhoneName(serial, name);
    if (!self)
        co_return false;
    if (!freeName) {
        show(phoneFailureText());
        co_return false;
    }
    const QString remote = folder + QLatin1Char('/') + *freeName;
    const auto pushed = co_await adb().push(serial, staged, remote);
    if (!self)
        co_return false;
    if (!pushed) {
        qCWarning(Log::adb) << "photo not saved to the phone:" << pushed.error().description();
        show(phoneFailureText());
        co_return false;
    }
    // The picture is already on the phone, so a failed scan does not turn the save into a failure.
    co_await adb().run(mediaScanLine(serial, remote));
    if (!self)
        co_return false;
    show(savedToPhoneText(written.reducedSize));
    co_return true;
}
