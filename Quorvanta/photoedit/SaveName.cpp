#include "photoedit/SaveName.h"

#include <QStringList>

namespace SaveName {

namespace {

bool isSafe(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

QString fileName(const QString &remotePath)
{
    const QStringList parts = remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? remotePath : parts.last();
}

QString forSave(const QString &fileName, bool edited)
{
    const QString name = isSafe(fileName) ? fileName : QStringLiteral("photo");
    if (!edited)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    return (base.isEmpty() ? QStringLiteral("photo") : base) + QStringLiteral("_edit.png");
}

QString unique(const QString &name, const std::function<bool(const QString &)> &taken)
{
    if (!taken(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0;
    const QString base = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = base + QStringLiteral(" (%1)").arg(n) + extension;
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace SaveName
