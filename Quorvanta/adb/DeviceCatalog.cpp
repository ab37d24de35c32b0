#include "adb/DeviceCatalog.h"

#include "adb/BundledTool.h"
#include "platform/Log.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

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
    QHash<QString, quint32> brandIndexes;
    for (auto member = root.constBegin(); member != root.constEnd(); ++member) {
        const QJsonObject fields = member->toObject();
        if (!fields.contains(QStringLiteral("b")) || !fields.contains(QStringLiteral("n")))
            continue;
        const QString brand = fields.value(QStringLiteral("b")).toString();
        const auto known = brandIndexes.constFind(brand);
        const quint32 brandIndex = known != brandIndexes.cend() ? *known : quint32(m_brands.size());
        if (known == brandIndexes.cend()) {
            brandIndexes.insert(brand, brandIndex);
            m_brands.append(brand);
        }
        m_models.push_back({append(member.key()), append(fields.value(QStringLiteral("n")).toString()), brandIndex});
    }
    m_text.squeeze();
    std::sort(m_models.begin(), m_models.end(),
              [this](const Model &left, const Model &right) { return view(left.code) < view(right.code); });
    qCInfo(Log::device(), "device catalog loaded: %lld models", static_cast<long long>(m_models.size()));
}

DeviceCatalog::Span DeviceCatalog::append(const QString &text)
{
    const Span span{quint32(m_text.size()), quint32(text.size())};
    m_text.append(text);
    return span;
}

std::optional<DeviceCatalog::Entry> DeviceCatalog::entry(const QString &modelCode) const
{
    const auto found = std::lower_bound(m_models.cbegin(), m_models.cend(), QStringView(modelCode),
                                        [this](const Model &model, QStringView code) { return view(model.code) < code; });
    if (found == m_models.cend() || view(found->code) != modelCode)
        return std::nullopt;
    return Entry{m_brands.at(found->brand), view(found->name).toString()};
}
