/*
 * Lists the computer's live IPv4 addresses and finds those that fall into the same subnet.
 * collidingInterfaceNames() runs all() through sharedSubnetGroups() and flattens the groups into
 * names. firstWiredDevice() stands apart: it matches given names against the text of a device
 * status listing.
 */
#include "pairing/NetworkInterfaces.h"

#include "adb/NetworkManagerCli.h"
#include "adb/TextLines.h"

#include <QHash>
#include <QNetworkInterface>
#include <QtEndian>

namespace NetworkInterfaces {

QList<Iface> all()
{
    QList<Iface> interfaces;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.netmask().isNull())
                continue;
            // toIPv4Address() returns host byte order, so both values are converted to the order
            // Iface keeps.
            interfaces.append({interface.name(), qToBigEndian(entry.ip().toIPv4Address()),
                               qToBigEndian(entry.netmask().toIPv4Address()), entry.ip().toString()});
        }
    }
    return interfaces;
}

QList<QList<Iface>> sharedSubnetGroups(const QList<Iface> &interfaces)
{
    // A QHash has no dependable order, so the order of first appearance is recorded separately.
    QList<quint64> order;
    QHash<quint64, QList<Iface>> groups;
    for (const Iface &interface : interfaces) {
        // Network address in the upper 32 bits, mask in the lower. Hosts .5 and .9 of one 24-bit
        // network share a key; the same network address under a 16-bit mask gets another. The cast
        // must come before the shift, which a 32-bit value can't hold.
        const quint64 key = (quint64(interface.ipv4 & interface.mask) << 32) | interface.mask;
        if (!groups.contains(key))
            order.append(key);
        groups[key].append(interface);
    }
    QList<QList<Iface>> shared;
    for (quint64 key : std::as_const(order)) {
        // Entries are per address, so two addresses of one interface in the same subnet form a
        // group too.
        if (groups[key].size() >= 2)
            shared.append(groups[key]);
    }
    return shared;
}

QStringList collidingInterfaceNames()
{
    QStringList names;
    for (const QList<Iface> &group : sharedSubnetGroups(all())) {
        for (const Iface &member : group)
            names.append(member.name);
    }
    return names;
}

QString firstWiredDevice(const QStringList &candidates, const QString &deviceStatusOutput)
{
    QStringList wired;
    for (QStringView line : TextLines::nonEmptyLines(deviceStatusOutput)) {
        const QStringList fields = NetworkManagerCli::terseFields(line);
        if (fields.size() >= 2 && fields[1] == QStringLiteral("ethernet"))
            wired.append(fields[0]);
    }
    // The order of the candidates decides, not that of the listing.
    for (const QString &candidate : candidates) {
        if (wired.contains(candidate))
            return candidate;
    }
    return {};
}

} // namespace NetworkInterfaces
