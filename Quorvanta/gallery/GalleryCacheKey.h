#pragma once

#include <QString>
#include <QtGlobal>

// The name a phone picture's cached copy goes by: djb2 over the path's Unicode scalar values,
// wrapping in 64 bits. The home page's recent photos use the same names.
quint64 galleryCacheKey(const QString &path);
QString galleryCacheFileName(const QString &path);
