#pragma once

#include "messages/ScheduledMessage.h"

#include <QList>
#include <QString>

#include <tl/expected.hpp>

// The file that keeps the scheduled-message queue across launches. A save replaces it whole
// (write beside, sync, rename), so a crash at any moment leaves the old file or the new one.
class ScheduleFile
{
public:
    struct Unreadable
    {
        QString reason;
        QString keptAs;  // where the unreadable file now is; empty when it could not be moved
    };

    explicit ScheduleFile(QString path);

    // In the user's data folder.
    static QString defaultPath();

    QString path() const { return m_path; }
    // The stored queue; no file is an empty queue. An unreadable file is moved aside first, so
    // the next save cannot overwrite what may still be recovered from it.
    tl::expected<QList<ScheduledMessage>, Unreadable> load() const;
    // False (and the old file in place) when the new one could not be written.
    bool save(const QList<ScheduledMessage> &messages) const;

private:
    QString keepAside() const;

    QString m_path;
};
