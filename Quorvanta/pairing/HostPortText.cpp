/*
 * Splits a typed address into host and port, or gives nothing when a part is unusable.
 */
#include "pairing/HostPortText.h"

#include "adb/TextLines.h"

std::optional<HostPort> parseHostPort(const QString &text, std::optional<qint64> defaultPort)
{
    const QStringView stripped = TextLines::trimBlanksAndTabs(text);
    if (stripped.isEmpty())
        return std::nullopt;
    // Splitting at the last colon leaves earlier ones in the host: "a:b:5555" gives "a:b" and
    // 5555.
    const qsizetype colon = stripped.lastIndexOf(u':');
    if (colon < 0)
        return defaultPort ? std::optional<HostPort>(HostPort{stripped.toString(), *defaultPort}) : std::nullopt;
    const QStringView host = stripped.first(colon);
    const auto port = TextLines::strictInteger(stripped.sliced(colon + 1));
    if (host.isEmpty() || !port)
        return std::nullopt;
    return HostPort{host.toString(), *port};
}
