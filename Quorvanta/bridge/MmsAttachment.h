#pragma once

#include <QString>

// One part of an MMS message; the messages screen loads its picture by partId.
struct MmsAttachment
{
    QString partId;
    QString contentType;

    bool operator==(const MmsAttachment &) const = default;
};
