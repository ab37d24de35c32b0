#include "ui/HeifItemCheck.h"

#include <QHash>
#include <QList>

#include <optional>

namespace HeifItemCheck {
namespace {

// The item types libheif 1.15 decodes as pictures.
const QList<QByteArray> pictureTypes = {"hvc1", "av01", "grid", "iden", "iovl"};

// Big-endian reads within [position, end); none past the end.
class Reader
{
public:
    Reader(const QByteArray &data, qsizetype position, qsizetype end) : m_data(data), m_position(position), m_end(end) {}

    std::optional<quint32> number(int bytes)
    {
        if (m_position + bytes > m_end)
            return std::nullopt;
        quint32 value = 0;
        for (int index = 0; index < bytes; ++index)
            value = (value << 8) | quint8(m_data[m_position + index]);
        m_position += bytes;
        return value;
    }
    std::optional<QByteArray> fourCharacters()
    {
        if (m_position + 4 > m_end)
            return std::nullopt;
        const QByteArray code = m_data.mid(m_position, 4);
        m_position += 4;
        return code;
    }
    qsizetype position() const { return m_position; }
    qsizetype end() const { return m_end; }

private:
    const QByteArray &m_data;
    qsizetype m_position;
    qsizetype m_end;
};

struct Box
{
    QByteArray type;
    qsizetype contentStart = 0;
    qsizetype end = 0;
};

// The boxes laid one after another in [start, end); none when one of them does not fit, or, at the
// file's top level where bytes may trail, the boxes before it.
std::optional<QList<Box>> boxesIn(const QByteArray &data, qsizetype start, qsizetype end, bool topLevel = false)
{
    QList<Box> boxes;
    qsizetype position = start;
    while (position < end) {
        Reader reader(data, position, end);
        const auto size32 = reader.number(4);
        const auto type = reader.fourCharacters();
        if (!size32 || !type)
            return topLevel ? std::optional(boxes) : std::nullopt;
        qint64 size = *size32;
        if (size == 1) {
            const auto high = reader.number(4);
            const auto low = reader.number(4);
            if (!high || !low)
                return topLevel ? std::optional(boxes) : std::nullopt;
            size = (qint64(*high) << 32) | *low;
        } else if (size == 0) {
            size = end - position;
        }
        if (size < reader.position() - position || size > end - position)
            return topLevel ? std::optional(boxes) : std::nullopt;
        boxes.append({*type, reader.position(), position + qsizetype(size)});
        position += qsizetype(size);
    }
    return boxes;
}

std::optional<Box> child(const QList<Box> &boxes, const char *type)
{
    for (const Box &box : boxes)
        if (box.type == type)
            return box;
    return std::nullopt;
}

// Item id → item type, from the item information box (entries of version 2 and 3 name a type).
std::optional<QHash<quint32, QByteArray>> itemTypes(const QByteArray &data, const Box &iinf)
{
    Reader header(data, iinf.contentStart, iinf.end);
    const auto versionAndFlags = header.number(4);
    if (!versionAndFlags)
        return std::nullopt;
    const auto count = header.number(*versionAndFlags >> 24 == 0 ? 2 : 4);
    const auto entries = count ? boxesIn(data, header.position(), iinf.end) : std::nullopt;
    if (!entries)
        return std::nullopt;
    QHash<quint32, QByteArray> types;
    for (const Box &entry : *entries) {
        Reader reader(data, entry.contentStart, entry.end);
        const auto entryVersion = reader.number(4);
        if (!entryVersion || entry.type != "infe" || (*entryVersion >> 24) < 2)
            continue;
        const auto id = reader.number((*entryVersion >> 24) == 2 ? 2 : 4);
        const auto protection = reader.number(2);
        const auto type = reader.fourCharacters();
        if (id && protection && type)
            types.insert(*id, *type);
    }
    return types;
}

bool referencesArePictures(const QByteArray &data, const Box &iref, const QHash<quint32, QByteArray> &types)
{
    Reader header(data, iref.contentStart, iref.end);
    const auto versionAndFlags = header.number(4);
    const auto references = versionAndFlags ? boxesIn(data, header.position(), iref.end) : std::nullopt;
    if (!references)
        return false;
    const int idBytes = *versionAndFlags >> 24 == 0 ? 2 : 4;
    for (const Box &reference : *references) {
        if (reference.type != "dimg")
            continue;
        Reader reader(data, reference.contentStart, reference.end);
        const auto from = reader.number(idBytes);
        const auto count = reader.number(2);
        if (!from || !count)
            return false;
        for (quint32 index = 0; index < *count; ++index) {
            const auto to = reader.number(idBytes);
            if (!to || !pictureTypes.contains(types.value(*to)))
                return false;
        }
    }
    return true;
}

} // namespace

bool derivedPicturesAreMadeOfPictures(const QByteArray &file)
{
    const auto meta = child(*boxesIn(file, 0, file.size(), true), "meta");
    if (!meta)
        return true;
    // The meta box is a full box: its children follow its version and flags.
    const auto inside = boxesIn(file, meta->contentStart + 4, meta->end);
    if (!inside)
        return false;
    const auto iref = child(*inside, "iref");
    if (!iref)
        return true;
    const auto iinf = child(*inside, "iinf");
    const auto types = iinf ? itemTypes(file, *iinf) : std::optional<QHash<quint32, QByteArray>>(QHash<quint32, QByteArray>{});
    return types && referencesArePictures(file, *iref, *types);
}

} // namespace HeifItemCheck
