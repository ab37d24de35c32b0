/*
 * Turns the text of an adb service listing into records, and thins a list to one record per id. A
 * line without the expected shape is skipped by itself, so it doesn't cost the lines around it.
 */
#include "pairing/MdnsService.h"

#include "adb/TextLines.h"

#include <QSet>

QString MdnsService::id() const
{
    return name + u'|' + endpoint();
}

QString MdnsService::endpoint() const
{
    return host + u':' + QString::number(port);
}

QList<MdnsService> parseMdnsServices(const QString &output)
{
    QList<MdnsService> services;
    for (QStringView rawLine : TextLines::nonEmptyLines(output)) {
        const QStringView line = TextLines::trimBlanksAndTabs(rawLine);
        if (line.isEmpty() || line.startsWith(u"List of discovered"))
            continue;
        QList<QStringView> fields;
        // Blanks and tabs may be mixed, so each piece between blanks is split once more at tabs.
        for (QStringView field : line.tokenize(u' ', Qt::SkipEmptyParts)) {
            for (QStringView part : field.tokenize(u'\t', Qt::SkipEmptyParts))
                fields.append(part);
        }
        if (fields.size() < 3)
            continue;
        const QStringView address = fields[2];
        // The last colon divides host from port: a:b:5 gives the host a:b and the port 5.
        const qsizetype colon = address.lastIndexOf(u':');
        if (colon < 0)
            continue;
        const auto port = TextLines::strictInteger(address.sliced(colon + 1));
        if (!port)
            continue;
        services.append({fields[0].toString(), fields[1].toString(), address.first(colon).toString(), *port});
    }
    return services;
}

QList<MdnsService> uniqueById(const QList<MdnsService> &services)
{
    QList<MdnsService> kept;
    QSet<QString> seen;
    // The set only answers whether an id was seen; the list keeps the order.
    for (const MdnsService &service : services) {
        const QString id = service.id();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        kept.append(service);
    }
    return kept;
}
