#pragma once

#include <QHash>
#include <QString>

// The one table from the design's symbol names to the icon files carried in the QML module
// (symbols.json; the build embeds exactly the files it names).
class SymbolCatalog
{
public:
    static const SymbolCatalog &shared();

    // Resource path of the symbol's SVG, or empty for a name the table does not know.
    QString filePath(const QString &symbolName) const;

private:
    SymbolCatalog();

    QHash<QString, QString> m_files;
};
