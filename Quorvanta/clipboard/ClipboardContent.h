#pragma once

#include <QString>

#include <optional>

class QMimeData;

// What a clipboard holds, as far as this program acts on it: read once when the clipboard is
// announced, while the announcement can still be read.
struct ClipboardContent
{
    // None when it holds no plain text.
    std::optional<QString> text;
    // A secret: marked as one, as password managers mark theirs, or a text we put there as one.
    bool secret = false;
    // An image format is offered.
    bool image = false;

    static ClipboardContent of(const QMimeData *data);
    bool operator==(const ClipboardContent &) const = default;
};
