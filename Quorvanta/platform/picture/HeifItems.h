#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSize>

#include <optional>

// The items of a HEIF file as its own boxes describe them, read without libheif: their types,
// which pictures a grid or overlay is made of, their properties and where their bytes are.
// libheif 1.15 aborts the process (a failed assertion) when a grid or overlay is made of an item
// that is not a picture, composes a grid or overlay at the size its own few bytes give, bounded
// only per side, and reaches a grid's tiles only when they are not hidden: the checks and the copy
// below answer those.
class HeifItems
{
public:
    struct Grid
    {
        int rows = 0;
        int columns = 0;
        QSize output;
    };

    // Nothing when the file's 'meta' box or one of its lists cannot be read.
    static std::optional<HeifItems> read(const QByteArray &file);

    quint32 primary() const { return m_primary; }
    QByteArray type(quint32 item) const { return m_types.value(item); }
    // The pictures a grid or overlay is made of, in their order.
    QList<quint32> parts(quint32 item) const;
    // The contents (after size and type) of the item's property of that type.
    std::optional<QByteArray> property(quint32 item, const char *type) const;
    // The size the item's 'ispe' property declares.
    std::optional<QSize> declaredSize(quint32 item) const;
    // A grid item's rows, columns and output size.
    std::optional<Grid> grid(quint32 item) const;

    // Whether every item a derived picture is made of is a picture item.
    bool derivedPicturesAreMadeOfPictures() const;
    // Whether every grid or overlay composes at most the size its 'ispe' declares.
    bool derivedPicturesKeepTheirDeclaredSize() const;

    // The file with no item marked hidden, so that libheif hands out a grid's tiles by their ids.
    QByteArray withNoItemHidden() const;
    qsizetype fileSize() const { return m_file.size(); }

private:
    struct Extent
    {
        quint64 start = 0;
        quint64 length = 0;
    };
    struct Reference
    {
        QByteArray type;
        quint32 from = 0;
        QList<quint32> to;
    };
    struct PropertyBox
    {
        QByteArray type;
        qsizetype contentStart = 0;
        qsizetype end = 0;
    };

    explicit HeifItems(const QByteArray &file) : m_file(file) {}
    // Each reads the contents of its box, from start to end.
    bool readItemInfo(qsizetype start, qsizetype end);
    bool readReferences(qsizetype start, qsizetype end);
    // The 'idat' box's contents, when there is one, hold the items built from it.
    bool readLocations(qsizetype start, qsizetype end, std::optional<std::pair<qsizetype, qsizetype>> data);
    void readProperties(qsizetype start, qsizetype end);
    QByteArray itemBytes(quint32 item, qsizetype limit) const;

    QByteArray m_file;
    quint32 m_primary = 0;
    bool m_hasItemInfo = false;
    bool m_hasLocations = false;
    QHash<quint32, QByteArray> m_types;
    QList<qsizetype> m_hiddenFlags;
    std::optional<QList<Reference>> m_references;
    QHash<quint32, QList<Extent>> m_extents;
    QList<PropertyBox> m_propertyBoxes;
    QHash<quint32, QList<int>> m_associations;
};
