#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Model codes to brand and marketing name, from the carried "device-names.json": one JSON object
// written one member a line, sorted by key ("{", then `"CODE":{"b":…,"n":…},` lines, then "}").
// The file is mapped, not read: a lookup halves the lines and parses only those it compares, so
// nothing of it is parsed or kept in memory before a phone needs a name.
class DeviceCatalog
{
public:
    struct Entry
    {
        QString brand;
        QString name;

        bool operator==(const Entry &) const = default;
    };

    // Made at the first use, from any thread; read-only afterwards.
    static const DeviceCatalog &shared();

    // Maps a catalogue file; a missing file or one not written a member a line gives an empty
    // catalogue.
    explicit DeviceCatalog(const QString &path);

    // The entry of a model line that is an object of strings with "b" and "n"; nothing for any
    // other line.
    std::optional<Entry> entry(const QString &modelCode) const;
    // The number of model lines.
    qsizetype size() const { return m_size; }

private:
    QByteArrayView lineAt(qsizetype start) const;

    std::unique_ptr<QFile> m_file;
    // The model lines: from the line after "{" to the line "}".
    QByteArrayView m_models;
    qsizetype m_size = 0;
};
