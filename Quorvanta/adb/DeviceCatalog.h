#pragma once

#include <QHash>
#include <QString>

#include <optional>

// Model codes to brand and marketing name, from the carried "device-names.json".
class DeviceCatalog
{
public:
    struct Entry
    {
        QString brand;
        QString name;

        bool operator==(const Entry &) const = default;
    };

    // Built once, on first use from any thread; read-only afterwards.
    static const DeviceCatalog &shared();

    // Reads a catalogue file; a missing file or one of another shape gives an empty catalogue.
    explicit DeviceCatalog(const QString &path);

    std::optional<Entry> entry(const QString &modelCode) const;
    qsizetype size() const { return m_map.size(); }

private:
    QHash<QString, Entry> m_map;
};
