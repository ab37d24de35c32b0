/*
 * Turns the bridge's app list into filtered grid rows. A new bridge, a change of its list and a
 * new search text all end in rebuild(), which renews the icon keys, filters, and then either
 * updates the rows in place or resets the model. The icon texts sit in the shared AppIconStore,
 * and this model owns the keys it added there: each must be removed once its icon is replaced or
 * gone.
 */
#include "windows/InstalledAppsModel.h"

#include "bridge/BridgeManager.h"
#include "ui/TextHelpers.h"
#include "windows/AppIconProvider.h"
#include "windows/AppIconStore.h"

#include <algorithm>

InstalledAppsModel::InstalledAppsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

InstalledAppsModel::~InstalledAppsModel()
{
    // The store outlives this model, so keys left behind would hold their icon texts for good.
    for (const Icon &icon : std::as_const(m_icons))
        AppIconStore::shared().remove(icon.key);
}

void InstalledAppsModel::setBridge(BridgeManager *bridge)
{
    if (m_bridge == bridge)
        return;
    // Without this, a replaced bridge that is still alive would go on triggering rebuilds.
    disconnect(m_bridgeConnection);
    m_bridge = bridge;
    if (bridge)
        m_bridgeConnection = connect(bridge, &BridgeManager::installedAppsChanged, this, &InstalledAppsModel::rebuild);
    // Also runs for a null bridge, which empties the rows and gives back the icon keys.
    rebuild();
}

void InstalledAppsModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

std::optional<InstalledApp> InstalledAppsModel::app(const QString &package) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const InstalledApp &a) { return a.package == package; });
    if (found == m_rows.end())
        return std::nullopt;
    return *found;
}

QList<InstalledApp> InstalledAppsModel::filtered(const QList<InstalledApp> &apps, const QString &query)
{
    // For example, " Map\t" becomes "map" and matches the label "Maps" as well as the package
    // "org.example.mapview".
    const QString needle = TextHelpers::trimmedOfSpacesAndTabs(query).toLower();
    if (needle.isEmpty())
        return apps;
    QList<InstalledApp> kept;
    for (const InstalledApp &app : apps) {
        if (app.label.toLower().contains(needle) || app.package.toLower().contains(needle))
            kept.append(app);
    }
    return kept;
}

int InstalledAppsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant InstalledAppsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InstalledApp &app = m_rows[index.row()];
    switch (role) {
    case PackageRole:
        return app.package;
    case LabelRole:
        return app.label;
    case SystemRole:
        return app.system;
    case IconSourceRole:
        return iconSource(app);
    default:
        return {};
    }
}

QHash<int, QByteArray> InstalledAppsModel::roleNames() const
{
    return {{PackageRole, "packageName"}, {LabelRole, "label"}, {SystemRole, "system"}, {IconSourceRole, "iconSource"}};
}

void InstalledAppsModel::rebuild()
{
    const QList<InstalledApp> source = m_bridge ? m_bridge->installedApps() : QList<InstalledApp>();
    // Comes before the rows change, because views answer the signals below by asking data() for
    // icon addresses. It takes the unfiltered list, so typing a search does not drop and recreate
    // keys.
    updateIconKeys(source);
    QList<InstalledApp> rows = filtered(source, m_query);
    const int previousCount = count();
    if (sameTiles(rows, m_rows)) {
        // Same tiles in the same places (icons arriving, a label renamed): the grid keeps its
        // delegates and its scroll position.
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const bool changed = !(rows[row] == m_rows[row]);
            // Stored before dataChanged is emitted, since the view reads the new row in response.
            m_rows[row] = rows[row];
            if (changed)
                emit dataChanged(index(int(row)), index(int(row)));
        }
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    if (count() != previousCount)
        emit countChanged();
    // Follows the unfiltered list: a search without hits gives a count of 0 but leaves this false.
    if (m_sourceEmpty != source.isEmpty()) {
        m_sourceEmpty = source.isEmpty();
        emit sourceEmptyChanged();
    }
}

// Each icon text gets a store key of its own; a changed text gets a new key, so the image
// cache never shows the old picture for it.
void InstalledAppsModel::updateIconKeys(const QList<InstalledApp> &apps)
{
    QHash<QString, Icon> kept;
    for (const InstalledApp &app : apps) {
        // The first icon of a repeated package wins. A second one would overwrite its entry in
        // kept, and the first key would never be removed from the store.
        if (!app.icon || app.icon->isEmpty() || kept.contains(app.package))
            continue;
        const auto known = m_icons.constFind(app.package);
        if (known != m_icons.constEnd() && known->text == *app.icon) {
            kept.insert(app.package, *known);
            // Taking the entry out leaves in m_icons just the packages that are gone, lost their
            // icon or have a new text, whose old keys are released below.
            m_icons.remove(app.package);
        } else {
            kept.insert(app.package, Icon{*app.icon, AppIconStore::shared().add(*app.icon)});
        }
    }
    for (const Icon &gone : std::as_const(m_icons))
        AppIconStore::shared().remove(gone.key);
    m_icons = std::move(kept);
}

QString InstalledAppsModel::iconSource(const InstalledApp &app) const
{
    const auto icon = m_icons.constFind(app.package);
    if (icon == m_icons.constEnd())
        return {};
    return AppIconProvider::sourceFor(icon->key);
}

bool InstalledAppsModel::sameTiles(const QList<InstalledApp> &a, const QList<InstalledApp> &b)
{
    // Lists of different lengths compare unequal, so rebuild() can use one row number for both
    // lists.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const InstalledApp &x, const InstalledApp &y) { return x.package == y.package; });
}
