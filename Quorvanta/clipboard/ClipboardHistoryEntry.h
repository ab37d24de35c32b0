#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// One recorded copy: a new id for every copy, the trimmed text (never empty), when it was seen.
struct ClipboardHistoryEntry
{
    QUuid id;
    QString text;
    QDateTime date;

    bool operator==(const ClipboardHistoryEntry &) const = default;
};
