/*
 * Sends a local file to the phone under a name that its folder listing does not show as taken.
 * push lists the folder, gathers the names in lower case, lets freeName choose, and only then
 * starts the transfer. The set passed to freeName must already be in lower case, since just the
 * candidate is lowered there.
 */
#include "adb/PhoneDownloadPush.h"

#include "adb/ADBManager.h"

#include <QFileInfo>

namespace PhoneDownloadPush {

QString freeName(const QString &fileName, const QSet<QString> &takenLowerCase)
{
    if (!takenLowerCase.contains(fileName.toLower()))
        return fileName;
    // A leading dot (".profile") starts no extension.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "a.tar.gz" becomes "a.tar-1.gz", and ".profile" becomes
    // ".profile-1".
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    for (int number = 1;; ++number) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(extension);
        if (!takenLowerCase.contains(candidate.toLower()))
            return candidate;
    }
}

QCoro::Task<bool> push(ADBManager &adb, QString serial, QString localPath)
{
    const QString fileName = QFileInfo(localPath).fileName();
    if (fileName.isEmpty())
        co_return false;
    const auto listing = co_await adb.listDirectory(serial, QString::fromLatin1(folder));
    // Without the listing the taken names are unknown, so nothing is sent.
    if (!listing)
        co_return false;
    QSet<QString> taken;
    for (const auto &entry : *listing)
        taken.insert(entry.name.toLower());
    const QString remote = QString::fromLatin1(folder) + QLatin1Char('/') + freeName(fileName, taken);
    const auto pushed = co_await adb.push(serial, localPath, remote);
    co_return pushed.has_value();
}

} // namespace PhoneDownloadPush
