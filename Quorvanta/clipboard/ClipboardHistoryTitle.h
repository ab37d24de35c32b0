#pragma once

#include <QString>

// How a history entry reads on one line.
namespace ClipboardHistoryTitle {
// The home card's row: trimmed, line breaks as spaces, at most 60 characters and "…".
QString forCard(const QString &text);
// The tray submenu's item: line breaks as spaces, spaces and tabs trimmed, at most 40 characters and "…".
QString forMenu(const QString &text);
// The first limit user-perceived characters followed by "…" when the text is longer.
QString shortened(const QString &text, int limit);
} // namespace ClipboardHistoryTitle
