/*
 * Builds the argument lists for nmcli and reads its terse device table, while running the tool is
 * left to the caller. The column order requested in deviceStatusArguments is the one
 * connectionOfDevice indexes, so the two must change together. terseFields undoes the escapes
 * before names are compared or returned, which lets a returned connection name go straight into
 * switchConnectionArguments.
 */
#include "adb/NetworkManagerCli.h"

#include "adb/TextLines.h"

#include <QStandardPaths>

namespace NetworkManagerCli {

QString toolPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("nmcli"));
}

QStringList deviceStatusArguments()
{
    return {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("DEVICE,TYPE,CONNECTION"),
            QStringLiteral("device"), QStringLiteral("status")};
}

std::optional<QString> connectionOfDevice(const QString &deviceStatusOutput, const QString &interfaceName)
{
    for (QStringView line : TextLines::nonEmptyLines(deviceStatusOutput)) {
        const QStringList fields = terseFields(line);
        // Fields 0 and 2 are DEVICE and CONNECTION; shorter lines are skipped, so both indexes are
        // valid.
        if (fields.size() < 3 || fields[0] != interfaceName)
            continue;
        const QString connection = TextLines::trimBlanksAndTabs(fields[2]).toString();
        // The first line for the interface decides; an empty name or "--" there means that no
        // connection is active.
        return connection.isEmpty() || connection == QStringLiteral("--") ? std::nullopt
                                                                          : std::optional<QString>(connection);
    }
    return std::nullopt;
}

// "id" keeps a connection name that looks like a UUID or a path from being read as one.
QStringList switchConnectionArguments(const QString &connection, bool enabled)
{
    return {QStringLiteral("connection"), enabled ? QStringLiteral("up") : QStringLiteral("down"), QStringLiteral("id"),
            connection};
}

QStringList terseFields(QStringView line)
{
    // Starting with one empty field keeps last() valid and lets "a::b" give three fields, the
    // middle one empty.
    QStringList fields{QString()};
    for (qsizetype index = 0; index < line.size(); ++index) {
        const QChar c = line[index];
        // "wlan0:wifi:Home\:5G" gives "wlan0", "wifi" and "Home:5G". A lone backslash at the end
        // of the line is kept as text.
        if (c == u'\\' && index + 1 < line.size())
            fields.last().append(line[++index]);
        else if (c == u':')
            fields.append(QString());
        else
            fields.last().append(c);
    }
    return fields;
}

} // namespace NetworkManagerCli
