/*
 * Offers a list of phones to QML as rows of ready-made texts and symbols. setDevices swaps the
 * whole list in one reset, and data works out the label asked for from the phone on each call, so
 * no label is kept beside the list. roleNames ties the roles to the names delegates use.
 */
#include "home/OtherDevicesModel.h"

#include "home/HomeLabels.h"
#include "ui/PhoneLabels.h"

OtherDevicesModel::OtherDevicesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void OtherDevicesModel::setDevices(QList<PhysicalDevice> devices)
{
    // An equal list causes no reset, which would make views rebuild their rows.
    if (devices == m_devices)
        return;
    // Worked out before the move below replaces the old list; countChanged itself waits until the
    // reset is over, so that listeners read the new count.
    const bool countChanges = devices.size() != m_devices.size();
    beginResetModel();
    m_devices = std::move(devices);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int OtherDevicesModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no rows beneath it.
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant OtherDevicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_devices.size())
        return {};
    const PhysicalDevice &phone = m_devices[index.row()];
    switch (role) {
    case IdRole:
        return phone.id;
    case TitleRole:
        return phone.shownName();
    case FormRole:
        return PhoneLabels::formName(phone);
    case ConnectionTextRole:
        return HomeLabels::connection(phone.connectionKind()).text;
    case ConnectionSymbolRole:
        return HomeLabels::connection(phone.connectionKind()).symbol;
    case BadgeTextRole:
        return HomeLabels::badge(phone.state()).text;
    case BadgeSymbolRole:
        return HomeLabels::badge(phone.state()).symbol;
    case BadgeToneRole:
        return HomeLabels::badge(phone.state()).tone;
    default:
        return {};
    }
}

QHash<int, QByteArray> OtherDevicesModel::roleNames() const
{
    return {{IdRole, "deviceId"},
            {TitleRole, "title"},
            {FormRole, "form"},
            {ConnectionTextRole, "connectionText"},
            {ConnectionSymbolRole, "connectionSymbol"},
            {BadgeTextRole, "badgeText"},
            {BadgeSymbolRole, "badgeSymbol"},
            {BadgeToneRole, "badgeTone"}};
}
