/*
 * Judges and trims names by their characters alone, without asking the file system.
 */
#include "platform/FileName.h"

#include <QStringList>

#include <algorithm>

namespace FileName {

bool isPlain(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c.category() == QChar::Other_Control; });
}

QString withoutBidiControls(QString name)
{
    name.removeIf([](QChar c) {
        const char16_t code = c.unicode();
        return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
               || (code >= 0x2066 && code <= 0x2069);
    });
    return name;
}

// "/sdcard/DCIM/" gives "DCIM", because the empty part after the closing slash is skipped; "/"
// leaves no part and comes back unchanged.
QString lastComponent(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? path : parts.last();
}

} // namespace FileName
