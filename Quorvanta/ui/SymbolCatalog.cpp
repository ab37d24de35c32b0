/*
 * Reads the symbol table once, on the first call of shared(), and turns its entries into full
 * resource paths. If the table cannot be opened, the catalog stays empty and lookups return an
 * empty path.
 */
#include "ui/SymbolCatalog.h"

#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString symbolFolder = QStringLiteral(":/Quorvanta/Ui/symbols/");
}

SymbolCatalog::SymbolCatalog()
{
    QFile table(symbolFolder + QStringLiteral("symbols.json"));
    if (!table.open(QIODevice::ReadOnly)) {
        qCWarning(Log::app()) << "symbol table missing from the resources";
        return;
    }
    const QJsonObject files = QJsonDocument::fromJson(table.readAll()).object();
    // A value "x" becomes the folder's path followed by "x.svg".
    for (auto entry = files.begin(); entry != files.end(); ++entry)
        m_files.insert(entry.key(), symbolFolder + entry.value().toString() + QStringLiteral(".svg"));
}

const SymbolCatalog &SymbolCatalog::shared()
{
    static const SymbolCatalog catalog;
    return catalog;
}

QString SymbolCatalog::filePath(const QString &symbolName) const
{
    return m_files.value(symbolName);
}
