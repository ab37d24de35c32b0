#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Small text rules shared by the readers of adb and phone output.
namespace TextLines {

// The pieces between newlines, empty pieces left out; nothing is trimmed.
QList<QStringView> nonEmptyLines(QStringView text);

// Trims blanks and tabs only (not line breaks) from both ends.
QStringView trimBlanksAndTabs(QStringView text);

// The first line that is not empty once trimmed of blanks and tabs, trimmed.
std::optional<QString> firstNonEmptyLine(const QString &text);

// An optional "+" or "-" and one or more ASCII digits, nothing else, within 64 bits.
std::optional<qint64> strictInteger(QStringView text);

} // namespace TextLines
