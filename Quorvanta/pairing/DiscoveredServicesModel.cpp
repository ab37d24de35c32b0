/*
 * Serves the found services to QML as a flat list and swaps the whole list when it differs.
 */
#include "pairing/DiscoveredServicesModel.h"

int DiscoveredServicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_services.size());
}

QVariant DiscoveredServicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_services.size())
        return {};
    const MdnsService &service = m_services[index.row()];
    switch (role) {
    case NameRole:
        return service.name;
    case EndpointRole:
        return service.endpoint();
    case ServiceIdRole:
        return service.id();
    default:
        return {};
    }
}

QHash<int, QByteArray> DiscoveredServicesModel::roleNames() const
{
    return {{NameRole, "name"}, {EndpointRole, "endpoint"}, {ServiceIdRole, "serviceId"}};
}

void DiscoveredServicesModel::setServices(const QList<MdnsService> &services)
{
    // An equal list causes no reset, so views keep their delegates when a search finds the same
    // services again.
    if (services == m_services)
        return;
    // Compared before the assignment, while the old size is still known; the signal waits until
    // the new list is readable.
    const bool countChanges = services.size() != m_services.size();
    beginResetModel();
    m_services = services;
    endResetModel();
    if (countChanges)
        emit countChanged();
}
