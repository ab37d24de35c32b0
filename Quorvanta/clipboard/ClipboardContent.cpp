/*
 * Reduces clipboard data to a comparable value of text, secret mark and image flag; null data
 * gives the default, empty one.
 */
#include "clipboard/ClipboardContent.h"

#include "clipboard/SecretMark.h"

#include <QMimeData>

ClipboardContent ClipboardContent::of(const QMimeData *data)
{
    if (!data)
        return {};
    return {data->hasText() ? std::optional<QString>(data->text()) : std::nullopt, SecretMark::isOn(*data),
            data->hasImage()};
}
