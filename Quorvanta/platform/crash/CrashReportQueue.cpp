/*
 * Keeps reports as files whose names carry both their age and their event id, so the folder itself
 * is the whole state of the queue. enqueue writes a file and then trims the queue to its limit,
 * and pending() lists what is left by name.
 */
#include "platform/crash/CrashReportQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

CrashReportQueue::CrashReportQueue(QString folder)
    : m_folder(std::move(folder))
{
}

QString CrashReportQueue::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/quorvanta/crash-reports");
}

bool CrashReportQueue::ensureFolder() const
{
    if (!QDir().mkpath(m_folder))
        return false;
    return QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString CrashReportQueue::enqueue(const QString &eventId, const QByteArray &envelope)
{
    if (!ensureFolder())
        return {};
    // Padding to 13 digits makes name order equal time order, which pending() and dropOldest rely
    // on: 0000000001234-ab.envelope sorts before 0000000020000-cd.envelope.
    const QString name = QStringLiteral("%1-%2.envelope")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 13, 10, QLatin1Char('0'))
                             .arg(eventId);
    // QSaveFile writes to a temporary file and renames it in commit(), so pending() does not list
    // a half-written report. A failed write makes commit() fail as well.
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(envelope);
    if (!file.commit())
        return {};
    dropOldest();
    return file.fileName();
}

QString CrashReportQueue::eventIdOf(const QString &file)
{
    // Takes what follows the first dash, without the suffix: 0000000001234-ab.envelope gives ab.
    return QFileInfo(file).completeBaseName().section(QLatin1Char('-'), 1);
}

QStringList CrashReportQueue::pending() const
{
    const QDir folder(m_folder);
    QStringList files;
    for (const QString &name : folder.entryList({QStringLiteral("*.envelope")}, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

QString CrashReportQueue::crashMarkerFile() const
{
    ensureFolder();
    // Has no .envelope suffix, so pending() and dropOldest pass over it.
    return QDir(m_folder).filePath(QStringLiteral("crash-marker"));
}

void CrashReportQueue::remove(const QString &file)
{
    QFile::remove(file);
}

void CrashReportQueue::dropOldest()
{
    // Sorted oldest first, so with 52 files the first two are removed.
    QStringList files = pending();
    while (files.size() > maximumReports)
        remove(files.takeFirst());
}
