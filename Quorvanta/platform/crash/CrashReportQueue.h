#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reports waiting to be delivered, one file each in a private 0700 folder, so nothing is lost
// while offline or when the process ends before a send finishes. Oldest first.
class CrashReportQueue
{
public:
    static constexpr int maximumReports = 50;

    explicit CrashReportQueue(QString folder);
    // $XDG_CACHE_HOME/quorvanta/crash-reports
    static QString defaultFolder();

    // The file the report was written to, empty when it could not be written.
    QString enqueue(const QString &eventId, const QByteArray &envelope);
    QStringList pending() const;
    // The id of the event whose report the queued file holds.
    static QString eventIdOf(const QString &file);
    // Where a fatal signal of this process is recorded; the folder is made when missing.
    QString crashMarkerFile() const;
    void remove(const QString &file);

private:
    bool ensureFolder() const;
    void dropOldest();

    QString m_folder;
};
