#pragma once

#include <QString>

// Writes an export as UTF-8 without a byte-order mark, atomically: a failed write leaves any file
// already there untouched. Answers the Korean message of the failure, or "" when written.
QString writeTextExport(const QString &path, const QString &text);
