#include "adb/DeviceCatalog.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace {

struct Member
{
    QString code;
    QJsonObject fields;
};

// A model line (`"CODE":{...}`, with or without its comma) as its code and fields; nothing for a
// line that is not exactly one member whose value is an object.
std::optional<Member> parseMember(QByteArrayView line)
{
    if (line.endsWith(','))
        line.chop(1);
    QByteArray object;
    object.reserve(line.size() + 2);
    object.append('{').append(line).append('}');
    const QJsonObject parsed = QJsonDocument::fromJson(object).object();
    if (parsed.size() != 1 || !parsed.constBegin()->isObject())
        return std::nullopt;
    return Member{parsed.constBegin().key(), parsed.constBegin()->toObject()};
}

// Only an object of strings with a brand and a name is an entry.
std::optional<DeviceCatalog::Entry> entryOf(const QJsonObject &fields)
{
    const bool allStrings = std::all_of(fields.constBegin(), fields.constEnd(),
                                        [](const QJsonValue &field) { return field.isString(); });
    if (!allStrings || !fields.contains(QStringLiteral("b")) || !fields.contains(QStringLiteral("n")))
        return std::nullopt;
    return DeviceCatalog::Entry{fields.value(QStringLiteral("b")).toString(), fields.value(QStringLiteral("n")).toString()};
}

// Counted by reading rather than through the mapping, which would keep every page of the file
// resident.
qsizetype countLineFeeds(QFile &file)
{
    std::array<char, 64 * 1024> buffer;
    qsizetype count = 0;
    qint64 read;
    while ((read = file.read(buffer.data(), qint64(buffer.size()))) > 0)
        count += std::count(buffer.data(), buffer.data() + read, '\n');
    return count;
}

} // namespace

const DeviceCatalog &DeviceCatalog::shared()
{
    static const DeviceCatalog catalog(BundledTool::url(QStringLiteral("device-names.json")).value_or(QString()));
    return catalog;
}

DeviceCatalog::DeviceCatalog(const QString &path)
    : m_file(std::make_unique<QFile>(path))
{
    const uchar *mapped = nullptr;
    if (!path.isEmpty() && m_file->open(QIODevice::ReadOnly) && m_file->size() > 0)
        mapped = m_file->map(0, m_file->size());
    QByteArrayView whole(mapped, mapped ? m_file->size() : 0);
    const bool lastLineEnded = whole.endsWith('\n');
    if (lastLineEnded)
        whole.chop(1);
    // "{", the model lines, "}"; or "{" and "}" alone.
    if (whole.size() >= 3 && whole.startsWith("{\n") && whole.endsWith('}')) {
        const QByteArrayView lines = whole.sliced(2, whole.size() - 3);
        if (lines.endsWith('\n')) {
            m_models = lines.chopped(1);
            m_size = countLineFeeds(*m_file) - (lastLineEnded ? 3 : 2) + 1;
        }
    }
    qCInfo(Log::device(), "device catalog loaded: %lld models", static_cast<long long>(m_size));
}

QByteArrayView DeviceCatalog::lineAt(qsizetype start) const
{
    const qsizetype end = m_models.indexOf('\n', start);
    return m_models.sliced(start, (end < 0 ? m_models.size() : end) - start);
}

std::optional<DeviceCatalog::Entry> DeviceCatalog::entry(const QString &modelCode) const
{
    // The lines starting in [low, high) are left to compare; low is always a line's start.
    qsizetype low = 0;
    qsizetype high = m_models.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype start = m_models.first(middle).lastIndexOf('\n') + 1;
        const QByteArrayView line = lineAt(start);
        const auto member = parseMember(line);
        if (!member)
            return std::nullopt;
        const int order = member->code.compare(modelCode);
        if (order == 0)
            return entryOf(member->fields);
        if (order < 0)
            low = start + line.size() + 1;
        else
            high = start;
    }
    return std::nullopt;
}
