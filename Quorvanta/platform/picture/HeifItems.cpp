/*
 * Walks the nested boxes of an HEIF file and records its items' types, references, byte extents
 * and properties, without decoding a pixel. read() fills these tables; the const queries then join
 * them by item id and cut bytes from the same file on demand. Recorded positions count from the
 * start of the whole file. Damaged item information or references make read() give nothing, while
 * damaged locations or properties leave what was gathered until then.
 */
#include "platform/picture/HeifItems.h"

#include <algorithm>
#include <climits>

namespace {

// The item types libheif 1.15 decodes as pictures.
const QList<QByteArray> pictureTypes = {"hvc1", "av01", "grid", "iden", "iovl"};
// The picture types libheif composes from other pictures at a size their own bytes give.
const QList<QByteArray> composedTypes = {"grid", "iovl"};
// Enough of a grid or overlay item's bytes for its header: version, flags, four fill colours and
// the output size.
constexpr qsizetype composedHeaderBytes = 2 + 4 * 2 + 2 * 4;

// Big-endian reads within [position, end); none past the end.
class Reader
{
public:
    Reader(const QByteArray &data, qsizetype position, qsizetype end) : m_data(data), m_position(position), m_end(end) {}

    std::optional<quint32> number(int bytes)
    {
        const auto value = wideNumber(bytes);
        return value ? std::optional<quint32>(quint32(*value)) : std::nullopt;
    }
    // Offsets and lengths, which an item location box may write in 8 bytes.
    std::optional<quint64> wideNumber(int bytes)
    {
        // A failed read leaves the position where it was. A width of 0 succeeds with the value 0
        // and moves nothing, which location fields of size 0 rely on.
        if (m_position + bytes > m_end)
            return std::nullopt;
        quint64 value = 0;
        for (int index = 0; index < bytes; ++index)
            value = (value << 8) | quint8(m_data[m_position + index]);
        m_position += bytes;
        return value;
    }
    bool skip(int bytes)
    {
        if (m_position + bytes > m_end)
            return false;
        m_position += bytes;
        return true;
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

private:
    const QByteArray &m_data;
    qsizetype m_position;
    qsizetype m_end;
};

// A box whose content is [contentStart, end), both counted from the start of the data rather than
// from the parent box.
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
        // The size counts the header too: 1 announces an 8-byte size after the type, and 0 means
        // the box runs to the end of the range.
        qint64 size = *size32;
        if (size == 1) {
            const auto wide = reader.wideNumber(8);
            if (!wide)
                return topLevel ? std::optional(boxes) : std::nullopt;
            // An 8-byte size may not fit a signed number. Capped at one more than what is left, it
            // stays positive and is still refused below: with 100 bytes left, a huge size becomes
            // 101.
            size = qint64(std::min<quint64>(*wide, quint64(end - position) + 1));
        } else if (size == 0) {
            size = end - position;
        }
        // A size below the header just read, such as 4 for an 8-byte header, would put the box's
        // end before its content and let the next box overlap this one.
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

// Compares area and longest side, not width with width, so a quarter turn alone never counts as
// larger. 4000 x 100 has fewer pixels than 1000 x 1000 but is larger by its side of 4000.
bool largerThan(QSize composed, QSize declared)
{
    return qint64(composed.width()) * composed.height() > qint64(declared.width()) * declared.height()
           || std::max(composed.width(), composed.height()) > std::max(declared.width(), declared.height());
}

// Fields go up to 2^32 - 1, which would turn negative as an int and pass for small in a
// comparison; capped, they stay huge.
QSize clampedSize(quint32 width, quint32 height)
{
    return QSize(int(std::min<quint32>(width, INT_MAX)), int(std::min<quint32>(height, INT_MAX)));
}

// The size a grid or overlay item composes, from the start of its bytes.
std::optional<QSize> composedSize(const QByteArray &type, const QByteArray &bytes)
{
    Reader reader(bytes, 0, bytes.size());
    const auto version = reader.number(1);
    const auto flags = reader.number(1);
    if (!version || !flags)
        return std::nullopt;
    // The lowest flag bit widens both size fields. A grid with narrow fields takes 2 + 2 + 4 = 8
    // bytes; an overlay with wide ones takes 2 + 8 + 8 = 18, which is composedHeaderBytes.
    const int fieldBytes = (*flags & 1) ? 4 : 2;
    // A grid's rows and columns, or an overlay's four 16-bit fill colours.
    if (!reader.skip(type == "grid" ? 2 : 4 * 2))
        return std::nullopt;
    const auto width = reader.number(fieldBytes);
    const auto height = reader.number(fieldBytes);
    if (!width || !height)
        return std::nullopt;
    return clampedSize(*width, *height);
}

} // namespace

std::optional<HeifItems> HeifItems::read(const QByteArray &file)
{
    HeifItems items(file);
    const auto meta = child(*boxesIn(file, 0, file.size(), true), "meta");
    // A file without a meta box is no failure: it gives a result with nothing recorded.
    if (!meta)
        return items;
    // The meta box is a full box: its children follow its version and flags.
    const auto inside = boxesIn(file, meta->contentStart + 4, meta->end);
    if (!inside)
        return std::nullopt;
    if (const auto pitm = child(*inside, "pitm")) {
        Reader reader(file, pitm->contentStart, pitm->end);
        const auto versionAndFlags = reader.number(4);
        // The version is the top byte of the word; version 0 writes the id in 2 bytes, others in
        // 4.
        const auto id = versionAndFlags ? reader.number(*versionAndFlags >> 24 == 0 ? 2 : 4) : std::nullopt;
        items.m_primary = id.value_or(0);
    }
    const auto iinf = child(*inside, "iinf");
    const auto iref = child(*inside, "iref");
    const auto iloc = child(*inside, "iloc");
    const auto iprp = child(*inside, "iprp");
    // An absent box is accepted, but one that is present and unreadable is not, since the checks
    // on derived pictures would then run on only part of the items.
    if ((iinf && !items.readItemInfo(iinf->contentStart, iinf->end))
        || (iref && !items.readReferences(iref->contentStart, iref->end)))
        return std::nullopt;
    const auto idat = child(*inside, "idat");
    // Unreadable locations do not fail the read; m_hasLocations becomes false, and
    // derivedPicturesKeepTheirDeclaredSize() then refuses any grid or overlay.
    items.m_hasLocations = iloc && items.readLocations(iloc->contentStart, iloc->end,
                                                       idat ? std::optional(std::pair(idat->contentStart, idat->end)) : std::nullopt);
    if (iprp)
        items.readProperties(iprp->contentStart, iprp->end);
    return items;
}

// Item id → item type, from the item information box (entries of version 2 and 3 name a type).
bool HeifItems::readItemInfo(qsizetype start, qsizetype end)
{
    Reader header(m_file, start, end);
    const auto versionAndFlags = header.number(4);
    if (!versionAndFlags)
        return false;
    // The count is read to get past it; the boxes that follow decide how many entries there are.
    const auto count = header.number(*versionAndFlags >> 24 == 0 ? 2 : 4);
    const auto entries = count ? boxesIn(m_file, header.position(), end) : std::nullopt;
    if (!entries)
        return false;
    // Set even when no entry names a type, which tells an empty item list from a missing one.
    m_hasItemInfo = true;
    for (const Box &entry : *entries) {
        Reader reader(m_file, entry.contentStart, entry.end);
        const auto entryVersion = reader.number(4);
        if (!entryVersion || entry.type != "infe" || (*entryVersion >> 24) < 2)
            continue;
        const auto id = reader.number((*entryVersion >> 24) == 2 ? 2 : 4);
        const auto protection = reader.number(2);
        const auto type = reader.fourCharacters();
        if (id && protection && type) {
            m_types.insert(*id, *type);
            // The last byte of the entry's flags, whose lowest bit marks the item hidden.
            if (*entryVersion & 1)
                m_hiddenFlags.append(entry.contentStart + 3);
        }
    }
    return true;
}

bool HeifItems::readReferences(qsizetype start, qsizetype end)
{
    Reader header(m_file, start, end);
    const auto versionAndFlags = header.number(4);
    const auto boxes = versionAndFlags ? boxesIn(m_file, header.position(), end) : std::nullopt;
    if (!boxes)
        return false;
    const int idBytes = *versionAndFlags >> 24 == 0 ? 2 : 4;
    QList<Reference> references;
    for (const Box &box : *boxes) {
        Reader reader(m_file, box.contentStart, box.end);
        const auto from = reader.number(idBytes);
        const auto count = reader.number(2);
        if (!from || !count)
            return false;
        Reference reference{box.type, *from, {}};
        for (quint32 index = 0; index < *count; ++index) {
            const auto to = reader.number(idBytes);
            if (!to)
                return false;
            reference.to.append(*to);
        }
        references.append(reference);
    }
    // Stored once the last box has been read, so a failure midway leaves no partial list.
    m_references = std::move(references);
    return true;
}

// Item id → the extents of its bytes, from the item location box. Construction method 0 reads the
// file, 1 the 'idat' box; items built otherwise are left out.
bool HeifItems::readLocations(qsizetype start, qsizetype end, std::optional<std::pair<qsizetype, qsizetype>> data)
{
    Reader reader(m_file, start, end);
    const auto versionAndFlags = reader.number(4);
    const auto sizes = reader.number(2);
    if (!versionAndFlags || !sizes)
        return false;
    const quint32 version = *versionAndFlags >> 24;
    // Four bits each: 0x4440 gives 4-byte offsets, lengths and base offsets, and no index.
    const int offsetSize = int(*sizes >> 12), lengthSize = int((*sizes >> 8) & 15), baseOffsetSize = int((*sizes >> 4) & 15);
    const int indexSize = version >= 1 ? int(*sizes & 15) : 0;
    const auto count = reader.number(version < 2 ? 2 : 4);
    if (!count)
        return false;
    for (quint32 item = 0; item < *count; ++item) {
        const auto id = reader.number(version < 2 ? 2 : 4);
        const auto method = version >= 1 ? reader.number(2) : std::optional<quint32>(0);
        const auto reference = reader.number(2);
        const auto baseOffset = reader.wideNumber(baseOffsetSize);
        const auto extents = reader.number(2);
        if (!id || !method || !reference || !baseOffset || !extents)
            return false;
        const bool inData = (*method & 15) == 1 && data;
        const quint64 sourceStart = inData ? quint64(data->first) : 0;
        const quint64 sourceEnd = inData ? quint64(data->second) : quint64(m_file.size());
        QList<Extent> located;
        for (quint32 extent = 0; extent < *extents; ++extent) {
            const auto offset = reader.skip(indexSize) ? reader.wideNumber(offsetSize) : std::nullopt;
            const auto length = reader.wideNumber(lengthSize);
            if (!offset || !length)
                return false;
            // With a base offset of 1000, an offset of 200 and a length of 500 in a file of 1500
            // bytes, the extent starts at 1200 and is cut to 300. One that starts at or past the
            // end is dropped.
            const quint64 first = sourceStart + *baseOffset + *offset;
            if (first < sourceEnd)
                located.append({first, std::min(*length, sourceEnd - first)});
        }
        // Tested only after the extents are read, because the next item's entry begins behind
        // them.
        if ((*method & 15) <= 1)
            m_extents.insert(*id, located);
    }
    return true;
}

// The property boxes, and item id → the (1-based) indices of its properties in their order.
void HeifItems::readProperties(qsizetype start, qsizetype end)
{
    const auto inside = boxesIn(m_file, start, end);
    const auto ipco = inside ? child(*inside, "ipco") : std::nullopt;
    const auto properties = ipco ? boxesIn(m_file, ipco->contentStart, ipco->end) : std::nullopt;
    if (!properties)
        return;
    // Boxes of unknown types are kept as well: associations name a property by its place in this
    // list, so leaving one out would shift those after it.
    for (const auto &box : *properties)
        m_propertyBoxes.append({box.type, box.contentStart, box.end});
    for (const auto &ipma : *inside) {
        if (ipma.type != "ipma")
            continue;
        Reader reader(m_file, ipma.contentStart, ipma.end);
        const auto versionAndFlags = reader.number(4);
        const auto count = versionAndFlags ? reader.number(4) : std::nullopt;
        if (!count)
            continue;
        const int indexBytes = (*versionAndFlags & 1) ? 2 : 1;
        for (quint32 entry = 0; entry < *count; ++entry) {
            const auto id = reader.number((*versionAndFlags >> 24) < 1 ? 2 : 4);
            const auto associations = reader.number(1);
            if (!id || !associations)
                return;
            for (quint32 association = 0; association < *associations; ++association) {
                const auto value = reader.number(indexBytes);
                if (!value)
                    return;
                // The top bit is a flag apart from the index and is masked off: 0x83 in one byte
                // gives property 3. An index of 0 is stored too and passed over in property().
                m_associations[*id].append(int(*value & (indexBytes == 2 ? 0x7fff : 0x7f)));
            }
        }
    }
}

// Joins the item's extents in their order up to the limit: with a limit of 18, extents of 10 and
// 50 bytes give 10 and then 8. An item without extents gives no bytes.
QByteArray HeifItems::itemBytes(quint32 item, qsizetype limit) const
{
    QByteArray bytes;
    for (const Extent &extent : m_extents.value(item)) {
        if (bytes.size() >= limit)
            break;
        bytes += m_file.mid(qsizetype(extent.start), qsizetype(std::min<quint64>(extent.length, quint64(limit - bytes.size()))));
    }
    return bytes;
}

// Uses the first 'dimg' reference from the item and keeps the file's order of ids.
QList<quint32> HeifItems::parts(quint32 item) const
{
    for (const Reference &reference : m_references.value_or(QList<Reference>()))
        if (reference.type == "dimg" && reference.from == item)
            return reference.to;
    return {};
}

std::optional<QByteArray> HeifItems::property(quint32 item, const char *type) const
{
    for (const int index : m_associations.value(item)) {
        // Index 1 is the list's element 0; an index of 0 or past the list names no box.
        if (index < 1 || index > m_propertyBoxes.size())
            continue;
        const PropertyBox &box = m_propertyBoxes.at(index - 1);
        if (box.type == type)
            return m_file.mid(box.contentStart, box.end - box.contentStart);
    }
    return std::nullopt;
}

std::optional<QSize> HeifItems::declaredSize(quint32 item) const
{
    const auto ispe = property(item, "ispe");
    if (!ispe)
        return std::nullopt;
    Reader reader(*ispe, 0, ispe->size());
    const auto versionAndFlags = reader.number(4);
    const auto width = reader.number(4);
    const auto height = reader.number(4);
    if (!versionAndFlags || !width || !height)
        return std::nullopt;
    return clampedSize(*width, *height);
}

std::optional<HeifItems::Grid> HeifItems::grid(quint32 item) const
{
    if (type(item) != "grid")
        return std::nullopt;
    const QByteArray bytes = itemBytes(item, composedHeaderBytes);
    const auto output = composedSize("grid", bytes);
    if (!output)
        return std::nullopt;
    // composedSize() has succeeded, so at least 8 bytes were read and positions 2 and 3 exist.
    // Each holds one less than its count: 7 means 8.
    return Grid{quint8(bytes[2]) + 1, quint8(bytes[3]) + 1, *output};
}

// A part whose item is unknown has an empty type, which is not in the list, so a dangling
// reference fails as well. Without references there is nothing to fail.
bool HeifItems::derivedPicturesAreMadeOfPictures() const
{
    for (const Reference &reference : m_references.value_or(QList<Reference>()))
        if (reference.type == "dimg")
            for (const quint32 to : reference.to)
                if (!pictureTypes.contains(m_types.value(to)))
                    return false;
    return true;
}

bool HeifItems::derivedPicturesKeepTheirDeclaredSize() const
{
    if (!m_hasItemInfo)
        return true;
    for (auto item = m_types.cbegin(); item != m_types.cend(); ++item) {
        if (!composedTypes.contains(item.value()))
            continue;
        const auto composed = m_hasLocations ? composedSize(item.value(), itemBytes(item.key(), composedHeaderBytes)) : std::nullopt;
        const auto declared = declaredSize(item.key());
        // A size that cannot be told counts like one too large; a composed size that equals the
        // declared one passes.
        if (!composed || !declared || largerThan(*composed, *declared))
            return false;
    }
    return true;
}

QByteArray HeifItems::withNoItemHidden() const
{
    // The first write gives this copy its own bytes, so m_file keeps its flags. Clearing a bit in
    // place moves nothing, and positions recorded for the file also hold for the result.
    QByteArray shown = m_file;
    for (const qsizetype flags : m_hiddenFlags)
        shown[flags] = char(quint8(shown[flags]) & ~1);
    return shown;
}
