#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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
    qsizetype size() const { return qsizetype(m_models.size()); }

private:
    // A model's code and name are spans of one shared text and its brand an index into the brands:
    // a string each for tens of thousands of models cost several megabytes for the whole session.
    struct Span
    {
        quint32 start;
        quint32 length;
    };
    struct Model
    {
        Span code;
        Span name;
        quint32 brand;
    };

    Span append(const QString &text);
    QStringView view(Span span) const { return QStringView(m_text).mid(span.start, span.length); }

    QString m_text;
    QStringList m_brands;
    std::vector<Model> m_models;  // sorted by code
};
