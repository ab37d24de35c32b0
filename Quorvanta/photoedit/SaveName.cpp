/*
 * Turns a phone's file name into one fit for saving, then numbers it while the caller's test
 * reports a clash.
 */
#include "photoedit/SaveName.h"

#include "platform/FileName.h"
#include "platform/LocalDestination.h"

namespace SaveName {

QString forSave(const QString &fileName, bool edited)
{
    const QString name = FileName::isPlain(fileName) ? fileName : QStringLiteral("photo");
    if (!edited)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.b.jpg" gives "a.b_edit.png"; ".jpg" leaves an empty base and gives "photo_edit.png".
    const QString base = dot < 0 ? name : name.left(dot);
    return (base.isEmpty() ? QStringLiteral("photo") : base) + QStringLiteral("_edit.png");
}

QString unique(const QString &name, const std::function<bool(const QString &)> &taken)
{
    if (!taken(name))
        return name;
    // Ends only once taken() returns false for some candidate.
    for (int n = 2;; ++n) {
        const QString candidate = LocalDestination::numberedName(name, n);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace SaveName
