/*
 * Flattens the sidebar's feature groups into one list of rows when the model is built. Nothing
 * changes the rows afterwards, so the model emits no change signals; titles and icons are looked
 * up by feature at each request, while headings are stored.
 */
#include "ui/SidebarModel.h"

#include "ui/FeatureGroup.h"

SidebarModel::SidebarModel(QObject *parent)
    : QAbstractListModel(parent)
{
    for (const FeatureGroup &group : FeatureGroup::sidebar()) {
        // The first feature takes the heading and leaves an empty string behind: title "A" over
        // features x and y gives (x, "A"), (y, ""). A group without features adds no row.
        QString heading = group.title.value_or(QString());
        for (Feature feature : group.features)
            m_rows.append({feature, std::exchange(heading, QString())});
    }
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case FeatureIdRole:
        return Features::rawValue(row.feature);
    case TitleRole:
        return Features::title(row.feature);
    case IconRole:
        return Features::icon(row.feature);
    case HeadingRole:
        return row.heading;
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarModel::roleNames() const
{
    return {{FeatureIdRole, "featureId"}, {TitleRole, "title"}, {IconRole, "icon"}, {HeadingRole, "heading"}};
}

QVariantMap SidebarModel::feature(const QString &rawValue) const
{
    // An unknown value still comes back as the id.
    const auto feature = Features::fromRawValue(rawValue);
    return {{QStringLiteral("id"), rawValue},
            {QStringLiteral("title"), feature ? Features::title(*feature) : QString()},
            {QStringLiteral("icon"), feature ? Features::icon(*feature) : QString()}};
}
