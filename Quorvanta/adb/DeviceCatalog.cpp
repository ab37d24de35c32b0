#include "adb/DeviceCatalog.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only an object of objects of strings is accepted; anything else drops the whole file.
bool hasCatalogShape(const QJsonObject &root)
{
    for (auto member = root.constBegin(); member != root.constEnd(); ++member) {
        if (!member->isObject())
            return false;
        const QJsonObject fields = member->toObject();
        for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
            if (!field->isString())
                return false;
        }
    }
    return true;
}

QJsonObject readCatalogObject(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject() || !hasCatalogShape(document.object()))
        return {};
    return document.object();
}

} // namespace

const DeviceCatalog &DeviceCatalog::shared()
{
    static const DeviceCatalog catalog(BundledTool::url(QStringLiteral("device-names.json")).value_or(QString()));
    return catalog;
}

DeviceCatalog::DeviceCatalog(const QString &path)
{
    const QJsonObject root = readCatalogObject(path);
    for (auto member = root.constBegin(); member != root.constEnd(); ++member) {
        const QJsonObject fields = member->toObject();
        if (!fields.contains(QStringLiteral("b")) || !fields.contains(QStringLiteral("n")))
            continue;
        m_map.insert(member.key(), {fields.value(QStringLiteral("b")).toString(),
                                    fields.value(QStringLiteral("n")).toString()});
    }
    qCInfo(Log::device(), "device catalog loaded: %lld models", static_cast<long long>(m_map.size()));
}

std::optional<DeviceCatalog::Entry> DeviceCatalog::entry(const QString &modelCode) const
{
    const auto found = m_map.constFind(modelCode);
    return found == m_map.cend() ? std::nullopt : std::optional<Entry>(*found);
}
