/*
 * Pulls a phone file into a hidden temporary file and gives it its final name once the transfer
 * has succeeded. The name is checked first, before anything is created on disk. From then on, each
 * failure path after the temporary file is closed removes it by hand.
 */
#include "adb/PhoneFilePull.h"

#include "platform/LocalDestination.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace PhoneFilePull {

QCoro::Task<tl::expected<QString, QString>> intoFolder(ADBManager &adb, QString serial, QString remote,
                                                       QString folder, QString name)
{
    if (!LocalDestination::fileInside(folder, name))
        co_return tl::unexpected(QStringLiteral("refused name"));
    QTemporaryFile partial(QDir(folder).filePath(QStringLiteral(".quorvanta-XXXXXX.part")));
    // Cleanup is done by path below, because the file is handed to adb and then moved.
    partial.setAutoRemove(false);
    if (!partial.open())
        co_return tl::unexpected(partial.errorString());
    // Asked for before close(), since Qt on Linux may keep a temporary file unnamed until
    // fileName() is called.
    const QString partialPath = partial.fileName();
    partial.close();

    const auto pulled = co_await adb.pull(serial, remote, partialPath);
    if (!pulled) {
        QFile::remove(partialPath);
        co_return tl::unexpected(pulled.error().message());
    }
    // Readable like any other file of the folder once it is whole.
    QFile::setPermissions(partialPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    auto moved = LocalDestination::moveOntoFreeName(partialPath, folder, name);
    if (!moved)
        QFile::remove(partialPath);
    co_return moved;
}

} // namespace PhoneFilePull
