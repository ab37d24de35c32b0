// Readers of what adb and the phone print.
#include "adb/ADBManager.h"

#include "adb/TextLines.h"
#include "platform/FileName.h"
#include "platform/PhoneDate.h"

#include <algorithm>
#include <cmath>

namespace {

struct Column
{
    qsizetype start;
    QStringView text;
};

// Columns separated by runs of blanks, each with its offset in the line.
QList<Column> blankSeparatedColumns(QStringView line)
{
    QList<Column> columns;
    qsizetype position = 0;
    while (position < line.size()) {
        while (position < line.size() && line[position] == u' ')
            ++position;
        const qsizetype start = position;
        while (position < line.size() && line[position] != u' ')
            ++position;
        if (position > start)
            columns.append({start, line.sliced(start, position - start)});
    }
    return columns;
}

bool isListingTypeLetter(QChar letter)
{
    return QStringView(u"dlbcps-").contains(letter);
}

AdbDevice parseTransport(QStringView serial, QStringView state, const QList<QStringView> &fields)
{
    AdbDevice device;
    device.serial = serial.toString();
    device.state = AdbDevice::stateFromRawValue(state).value_or(AdbDevice::ConnectionState::Unknown);
    for (QStringView field : fields) {
        const qsizetype colon = field.indexOf(u':');
        if (colon <= 0 || colon == field.size() - 1)
            continue;
        const QStringView key = field.first(colon);
        const QString value = field.sliced(colon + 1).toString();
        if (key == u"model")
            device.model = value;
        else if (key == u"product")
            device.product = value;
        else if (key == u"device")
            device.device = value;
        else if (key == u"transport_id")
            device.transportId = value;
    }
    return device;
}

} // namespace

QList<AdbDevice> ADBManager::parseDevices(const QString &text)
{
    QList<AdbDevice> devices;
    QList<QStringView> tokens;
    for (QStringView rawLine : TextLines::nonEmptyLines(text)) {
        const QStringView line = TextLines::trimBlanksAndTabs(rawLine);
        if (line.isEmpty() || line.startsWith(u"List of devices") || line.startsWith(u"* daemon")
            || line.startsWith(u"adb:"))
            continue;
        tokens.clear();
        for (QStringView token : line.tokenize(u' ', Qt::SkipEmptyParts))
            tokens.append(token);
        if (tokens.size() < 2)
            continue;
        devices.append(parseTransport(tokens[0], tokens[1], tokens.mid(2)));
    }
    return devices;
}

QList<ADBManager::DirEntry> ADBManager::parseLongListing(const QString &text)
{
    constexpr qsizetype timeColumn = 6;
    constexpr qsizetype nameColumn = 7;
    QList<DirEntry> entries;
    // A line that is no entry right after an entry is the rest of a name that held a newline:
    // that entry's name is cut short, so it goes too.
    bool previousWasEntry = false;
    for (QStringView line : TextLines::nonEmptyLines(text)) {
        // Phones without adb's second shell protocol end their lines with a carriage return.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<Column> columns =
            isListingTypeLetter(line.front()) ? blankSeparatedColumns(line) : QList<Column>();
        if (columns.size() <= nameColumn) {
            if (previousWasEntry && !line.startsWith(u"total "))
                entries.removeLast();
            previousWasEntry = false;
            continue;
        }
        const bool previous = previousWasEntry;
        previousWasEntry = false;
        const QChar type = line.front();
        // The name is the rest of the line after the one blank that ends the time column,
        // so blanks inside and in front of it stay exactly as they are.
        const Column &time = columns[timeColumn];
        QStringView name = line.sliced(time.start + time.text.size() + 1);
        if (type == u'l') {
            const qsizetype arrow = name.indexOf(u" -> ");
            if (arrow >= 0)
                name = name.first(arrow);
        }
        if (name == u"." || name == u"..")
            continue;
        // No file name holds a separator or a control character: such a line was forged by a
        // newline in the name of the entry before it.
        if (!FileName::isPlain(name)) {
            if (previous)
                entries.removeLast();
            continue;
        }
        const QStringView date = columns[5].text;
        // A negative size is no size: it would turn into a huge unsigned count further on.
        const qint64 size = std::max<qint64>(0, TextLines::strictInteger(columns[4].text).value_or(0));
        entries.append({name.toString(), type == u'd', size, date.size() == 10 ? date.toString() : QString(),
                        type == u'l'});
        previousWasEntry = true;
    }
    return entries;
}

QStringList ADBManager::parsePictureNames(const QString &text)
{
    static const QString extensions[] = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"),
                                         QStringLiteral(".heic")};
    QStringList names;
    // Names are kept exactly (no trimming): blanks at their edges are part of the file name.
    for (QStringView line : TextLines::nonEmptyLines(text)) {
        const QString lowerCaseName = line.toString().toLower();
        const bool picture = std::any_of(std::begin(extensions), std::end(extensions),
                                         [&](const QString &extension) { return lowerCaseName.endsWith(extension); });
        if (picture && FileName::isPlain(line))
            names.append(line.toString());
    }
    return names;
}

QHash<QString, double> ADBManager::parsePhotoDates(const QString &text)
{
    QHash<QString, double> dates;
    for (QStringView line : TextLines::nonEmptyLines(text)) {
        const qsizetype blank = line.indexOf(u' ');
        if (blank < 0)
            continue;
        bool isNumber = false;
        const double number = line.first(blank).toDouble(&isNumber);
        // The path is kept exactly: a picture whose name ends in a blank must still match.
        // "nan", "inf" and dates no label can show leave the picture undated.
        if (const auto date = PhoneDate::fromSeconds(number); isNumber && date)
            dates.insert(line.sliced(blank + 1).toString(), *date);
    }
    return dates;
}
