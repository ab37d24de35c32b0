/*
 * Quotes by closing, escaping and reopening: it's becomes 'it'\''s'.
 */
#include "adb/PhoneShell.h"

namespace PhoneShell {

QString quote(const QString &word)
{
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace PhoneShell
