#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The computer's active IPv4 interfaces, and the ones that share a subnet (Ethernet and Wi-Fi
// into one network), which can keep phones from being found automatically.
namespace NetworkInterfaces {

// One IPv4 address of one interface; address and mask keep network byte order.
struct Iface
{
    QString name;
    quint32 ipv4 = 0;
    quint32 mask = 0;
    QString display;

    bool operator==(const Iface &) const = default;
};

// Up, running, not loopback, IPv4, with a net mask; one entry per address.
QList<Iface> all();
// Groups of two or more entries with the same network address under the same mask; inside a
// group the input order is kept.
QList<QList<Iface>> sharedSubnetGroups(const QList<Iface> &interfaces);
// The names of every member of those groups of all(); a name repeats per address.
QStringList collidingInterfaceNames();

// Of the candidate names, the first that NetworkManager lists as an Ethernet device in its
// terse "DEVICE,TYPE,CONNECTION" device status; empty when there is none.
QString firstWiredDevice(const QStringList &candidates, const QString &deviceStatusOutput);

} // namespace NetworkInterfaces
