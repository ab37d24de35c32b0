/*
 * Scans the dump line by line, remembering the last facing seen, and turns the first orientation
 * listed under the wanted facing into an angle between 1 and 359.
 */
#include "engine/CameraOrientation.h"

#include <QStringList>

namespace {

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin).toString();
}

} // namespace

std::optional<QString> CameraOrientation::fromDumpsys(const QString &dumpsys, const QString &facing)
{
    const QString wanted = facing.toLower().startsWith(QStringLiteral("front")) ? QStringLiteral("front")
                                                                               : QStringLiteral("back");
    static const QString facingLabel = QStringLiteral("Facing:");
    static const QString orientationLabel = QStringLiteral("Orientation:");
    std::optional<QString> currentFacing;
    QString value;
    for (const QString &rawLine : dumpsys.split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = trimmed(rawLine);
        if (line.startsWith(facingLabel)) {
            // Holds for the lines that follow until the next facing; an orientation before any
            // facing is skipped.
            currentFacing = trimmed(QStringView(line).mid(facingLabel.size())).toLower();
        } else if (line.startsWith(orientationLabel) && currentFacing && currentFacing->contains(wanted)) {
            value = QStringView(line).mid(orientationLabel.size()).trimmed().toString();
            // Ends the search even when the value is no number; no later camera is tried.
            break;
        }
    }
    bool isNumber = false;
    const qlonglong degrees = value.toLongLong(&isNumber);
    // Also the way out when no camera matched, as the value is then empty.
    if (!isNumber)
        return std::nullopt;
    // Brings negative and oversized angles into 0 to 359: -90 gives 270, 450 gives 90, and 360
    // gives 0, which counts as upright.
    const qlonglong upright = ((degrees % 360) + 360) % 360;
    if (upright == 0)
        return std::nullopt;
    return QString::number(upright);
}
