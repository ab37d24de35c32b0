/*
 * Reads and writes the scheduled queue as one file, with ScheduleFormat turning messages into
 * bytes and back. A load that cannot be decoded renames the file before reporting the failure, so
 * the caller learns both the reason and the new place.
 */
#include "messages/ScheduleFile.h"

#include "messages/ScheduleFormat.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

ScheduleFile::ScheduleFile(QString path)
    : m_path(std::move(path))
{
}

QString ScheduleFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/quorvanta/scheduledMessages.json");
}

tl::expected<QList<ScheduledMessage>, ScheduleFile::Unreadable> ScheduleFile::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return QList<ScheduledMessage>{};
    // A file that exists but cannot be opened stays where it is, so keptAs is empty.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log::app()) << "Scheduled messages" << m_path << "cannot be opened:" << file.errorString();
        return tl::unexpected(Unreadable{file.errorString(), {}});
    }
    auto messages = ScheduleFormat::decode(file.readAll());
    // Closed before keepAside() renames it, as some platforms refuse to rename an open file.
    file.close();
    if (messages)
        return std::move(*messages);
    qCWarning(Log::app()) << "Scheduled messages" << m_path << "are unreadable:" << messages.error();
    return tl::unexpected(Unreadable{messages.error(), keepAside()});
}

bool ScheduleFile::save(const QList<ScheduledMessage> &messages) const
{
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The old file is replaced only in commit(); after an earlier failure the temporary file is
    // discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(ScheduleFormat::encode(messages)) < 0 || !file.commit()) {
        qCWarning(Log::app()) << "Scheduled messages could not be saved to" << m_path << ":" << file.errorString();
        return false;
    }
    return true;
}

QString ScheduleFile::keepAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString asideName = m_path + QStringLiteral(".unreadable-") + stamp;
    // QFile::rename() never overwrites, so a file already under that name makes this fail instead
    // of being lost.
    if (!QFile::rename(m_path, asideName)) {
        qCWarning(Log::app()) << "Could not keep the unreadable scheduled messages aside as" << asideName;
        return {};
    }
    qCWarning(Log::app()) << "Kept the unreadable scheduled messages as" << asideName;
    return asideName;
}
