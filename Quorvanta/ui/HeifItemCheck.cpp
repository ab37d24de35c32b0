/*
 * Walks the box structure of a HEIF file held in memory and answers two questions about its
 * derived items without decoding any pixels. Both public checks start from the children of the
 * `meta` box: one compares the targets of `dimg` references with the item types, the other
 * compares the size in a grid or overlay item's own header with its `ispe` size. Parsing goes
 * through `Reader`, whose empty results mark data that ends too early. Boxes are kept as offsets
 * into the file's bytes, so those bytes must stay unchanged during a check.
 */
#include "ui/HeifItemCheck.h"

#include <QHash>
#include <QList>
#include <QSize>

#include <algorithm>
#include <climits>

#include <optional>

namespace HeifItemCheck {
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
    // Only a reference to `data` is kept, so the array must outlive the reader. Reads are checked
    // against `end` alone, which therefore must not lie past the array's size.
    Reader(const QByteArray &data, qsizetype position, qsizetype end) : m_data(data), m_position(position), m_end(end) {}

    std::optional<quint32> number(int bytes)
    {
        // The cast keeps the low 32 bits, so callers ask for at most 4 bytes here.
        const auto value = wideNumber(bytes);
        return value ? std::optional<quint32>(quint32(*value)) : std::nullopt;
    }
    // Offsets and lengths, which an item location box may write in 8 bytes.
    std::optional<quint64> wideNumber(int bytes)
    {
        // A read that does not fit leaves the position where it was. A width of 0, which an `iloc`
        // box may declare for a field, gives the value 0 and consumes nothing.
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
    qsizetype end() const { return m_end; }

private:
    const QByteArray &m_data;
    qsizetype m_position;
    qsizetype m_end;
};

// Offsets count from the start of the array, and `end` is one past the last byte. A box of size 20
// at offset 100 with a plain 8-byte header has its content from 108 to 120.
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
        // A size of 1 announces a 64-bit size after the type, and 0 means that the box runs to the
        // end of the range.
        if (size == 1) {
            const auto high = reader.number(4);
            const auto low = reader.number(4);
            if (!high || !low)
                return topLevel ? std::optional(boxes) : std::nullopt;
            size = (qint64(*high) << 32) | *low;
        } else if (size == 0) {
            size = end - position;
        }
        // The size counts the header, so a smaller one is invalid; a 64-bit size that became
        // negative is caught here too. What passes is at least 8, so the position advances on each
        // round and the loop ends.
        if (size < reader.position() - position || size > end - position)
            return topLevel ? std::optional(boxes) : std::nullopt;
        boxes.append({*type, reader.position(), position + qsizetype(size)});
        position += qsizetype(size);
    }
    return boxes;
}

// The first match in file order wins; later boxes of the same type are not seen through this
// function.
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
        // Entries without a type name are skipped, not treated as errors, so their ids stay
        // unknown to the callers.
        if (!entryVersion || entry.type != "infe" || (*entryVersion >> 24) < 2)
            continue;
        // Version 2 writes the id in 2 bytes, version 3 in 4. The protection index is read only to
        // reach the type behind it.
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
    // The version of the `iref` box sets the id width for the references inside it, both for the
    // deriving item and for its targets.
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
            // An id missing from `types` yields an empty type, which is not in `pictureTypes`, so
            // a reference to an unlisted item fails the check as well.
            if (!to || !pictureTypes.contains(types.value(*to)))
                return false;
        }
    }
    return true;
}

// Item id → the start of its bytes (at most `limit` of them), from the item location box.
// Construction method 0 reads the file, 1 the 'idat' box; items built otherwise are left out.
std::optional<QHash<quint32, QByteArray>> itemBytes(const QByteArray &data, const Box &iloc,
                                                     const std::optional<Box> &idat, qsizetype limit)
{
    Reader reader(data, iloc.contentStart, iloc.end);
    const auto versionAndFlags = reader.number(4);
    const auto sizes = reader.number(2);
    if (!versionAndFlags || !sizes)
        return std::nullopt;
    const quint32 version = *versionAndFlags >> 24;
    // Each width is a 4-bit field counted in bytes: 0x4480 gives offsets of 4, lengths of 4, base
    // offsets of 8 and no index.
    const int offsetSize = int(*sizes >> 12), lengthSize = int((*sizes >> 8) & 15), baseOffsetSize = int((*sizes >> 4) & 15);
    const int indexSize = version >= 1 ? int(*sizes & 15) : 0;
    const auto count = reader.number(version < 2 ? 2 : 4);
    if (!count)
        return std::nullopt;
    QHash<quint32, QByteArray> items;
    for (quint32 item = 0; item < *count; ++item) {
        const auto id = reader.number(version < 2 ? 2 : 4);
        const auto method = version >= 1 ? reader.number(2) : std::optional<quint32>(0);
        const auto reference = reader.number(2);
        const auto baseOffset = reader.wideNumber(baseOffsetSize);
        const auto extents = reader.number(2);
        if (!id || !method || !reference || !baseOffset || !extents)
            return std::nullopt;
        QByteArray bytes;
        for (quint32 extent = 0; extent < *extents; ++extent) {
            // The extent index is not needed, but it must be stepped over to reach the offset.
            // Before version 1 its width is 0 and the skip succeeds without moving.
            const auto offset = reader.skip(indexSize) ? reader.wideNumber(offsetSize) : std::nullopt;
            const auto length = reader.wideNumber(lengthSize);
            if (!offset || !length)
                return std::nullopt;
            const qsizetype sourceStart = (*method & 15) == 1 && idat ? idat->contentStart : 0;
            const qsizetype sourceEnd = (*method & 15) == 1 && idat ? idat->end : data.size();
            const quint64 start = quint64(sourceStart) + *baseOffset + *offset;
            // Extents are joined until `limit` is reached, each cut to what its source still
            // holds. With a limit of 18, extents of 10 and 20 bytes give 10 and then 8. Later
            // extents are still parsed, because the next item starts after them.
            if (bytes.size() < limit && start < quint64(sourceEnd))
                bytes += data.mid(qsizetype(start),
                                  qsizetype(std::min<quint64>({*length, quint64(sourceEnd) - start, quint64(limit - bytes.size())})));
        }
        // Items built in another way are parsed like the rest to keep the reader aligned, then
        // dropped; a composed item among them later counts as having no readable size.
        if ((*method & 15) <= 1)
            items.insert(*id, bytes);
    }
    return items;
}

// The size a grid or overlay item composes, from the start of its bytes.
std::optional<QSize> composedSize(const QByteArray &type, const QByteArray &bytes)
{
    Reader reader(bytes, 0, bytes.size());
    const auto version = reader.number(1);
    const auto flags = reader.number(1);
    if (!version || !flags)
        return std::nullopt;
    // Bit 0 of the flags selects 32-bit sizes. A grid header then takes 12 bytes instead of 8 and
    // an overlay header 18 instead of 14, so `composedHeaderBytes` covers the longest case.
    const int fieldBytes = (*flags & 1) ? 4 : 2;
    // A grid's rows and columns, or an overlay's four 16-bit fill colours.
    if (!reader.skip(type == "grid" ? 2 : 4 * 2))
        return std::nullopt;
    const auto width = reader.number(fieldBytes);
    const auto height = reader.number(fieldBytes);
    if (!width || !height)
        return std::nullopt;
    // QSize holds signed ints, so a larger value is capped; a plain cast could make it negative
    // and let it pass as small.
    return QSize(int(std::min<quint32>(*width, INT_MAX)), int(std::min<quint32>(*height, INT_MAX)));
}

std::optional<QSize> spatialExtent(const QByteArray &data, const Box &ispe)
{
    Reader reader(data, ispe.contentStart, ispe.end);
    const auto versionAndFlags = reader.number(4);
    const auto width = reader.number(4);
    const auto height = reader.number(4);
    if (!versionAndFlags || !width || !height)
        return std::nullopt;
    return QSize(int(std::min<quint32>(*width, INT_MAX)), int(std::min<quint32>(*height, INT_MAX)));
}

// Item id → the size its 'ispe' property declares, through the item properties box.
QHash<quint32, QSize> declaredSizes(const QByteArray &data, const Box &iprp)
{
    QHash<quint32, QSize> sizes;
    const auto inside = boxesIn(data, iprp.contentStart, iprp.end);
    const auto ipco = inside ? child(*inside, "ipco") : std::nullopt;
    const auto properties = ipco ? boxesIn(data, ipco->contentStart, ipco->end) : std::nullopt;
    if (!properties)
        return sizes;
    // There may be several `ipma` boxes, so this loop visits them all instead of using `child`.
    for (const Box &ipma : *inside) {
        if (ipma.type != "ipma")
            continue;
        Reader reader(data, ipma.contentStart, ipma.end);
        const auto versionAndFlags = reader.number(4);
        const auto count = versionAndFlags ? reader.number(4) : std::nullopt;
        if (!count)
            continue;
        const int indexBytes = (*versionAndFlags & 1) ? 2 : 1;
        for (quint32 entry = 0; entry < *count; ++entry) {
            const auto id = reader.number((*versionAndFlags >> 24) < 1 ? 2 : 4);
            const auto associations = reader.number(1);
            // On truncated data the sizes found so far are returned. A composed item left without
            // one is refused by the caller.
            if (!id || !associations)
                return sizes;
            for (quint32 association = 0; association < *associations; ++association) {
                const auto value = reader.number(indexBytes);
                if (!value)
                    return sizes;
                // The top bit is a flag, not part of the index, and indexes count from 1 in the
                // order of the `ipco` children. A one-byte 0x83 becomes 3 and selects position 2;
                // an index of 0 becomes -1 and is passed over.
                const qsizetype index = qsizetype(*value & (indexBytes == 2 ? 0x7fff : 0x7f)) - 1;
                if (index >= 0 && index < properties->size() && properties->at(index).type == "ispe")
                    if (const auto size = spatialExtent(data, properties->at(index)))
                        sizes.insert(*id, *size);
            }
        }
    }
    return sizes;
}

// Area and longer side are both compared, in either orientation: 4000×3000 against 3000×4000 is
// not larger. 8000×1000 against 4000×3000 is, although its area is smaller, because 8000 exceeds
// 4000. The area is computed in 64 bits, since two large ints would overflow 32.
bool largerThan(QSize composed, QSize declared)
{
    return qint64(composed.width()) * composed.height() > qint64(declared.width()) * declared.height()
           || std::max(composed.width(), composed.height()) > std::max(declared.width(), declared.height());
}

// The children of the file's 'meta' box; an empty list for a file without one.
std::optional<QList<Box>> metaChildren(const QByteArray &file)
{
    // The dereference relies on `topLevel` being true: `boxesIn` then returns a list on every
    // path, possibly a shorter one.
    const auto meta = child(*boxesIn(file, 0, file.size(), true), "meta");
    if (!meta)
        return QList<Box>();
    // The meta box is a full box: its children follow its version and flags.
    return boxesIn(file, meta->contentStart + 4, meta->end);
}

} // namespace

bool derivedPicturesAreMadeOfPictures(const QByteArray &file)
{
    const auto inside = metaChildren(file);
    if (!inside)
        return false;
    const auto iref = child(*inside, "iref");
    if (!iref)
        return true;
    const auto iinf = child(*inside, "iinf");
    // Without an `iinf` box the map is empty, so a `dimg` target fails the check instead of going
    // through unexamined.
    const auto types = iinf ? itemTypes(file, *iinf) : std::optional<QHash<quint32, QByteArray>>(QHash<quint32, QByteArray>{});
    return types && referencesArePictures(file, *iref, *types);
}

bool derivedPicturesKeepTheirDeclaredSize(const QByteArray &file)
{
    const auto inside = metaChildren(file);
    if (!inside)
        return false;
    const auto iinf = child(*inside, "iinf");
    const auto types = iinf ? itemTypes(file, *iinf) : std::nullopt;
    if (!types)
        return true;
    const auto iloc = child(*inside, "iloc");
    const auto iprp = child(*inside, "iprp");
    const auto bytes = iloc ? itemBytes(file, *iloc, child(*inside, "idat"), composedHeaderBytes) : std::nullopt;
    const QHash<quint32, QSize> declared = iprp ? declaredSizes(file, *iprp) : QHash<quint32, QSize>();
    for (auto item = types->cbegin(); item != types->cend(); ++item) {
        if (!composedTypes.contains(item.value()))
            continue;
        const auto composed = bytes ? composedSize(item.value(), bytes->value(item.key())) : std::nullopt;
        // Once an item is known to be a grid or overlay, anything that prevents the comparison
        // counts against it: no location, a header cut short, or no declared size.
        if (!composed || !declared.contains(item.key()) || largerThan(*composed, declared.value(item.key())))
            return false;
    }
    return true;
}

} // namespace HeifItemCheck
