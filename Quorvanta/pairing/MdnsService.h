#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One phone service seen on the local network, by adb or by the mDNS browser.
struct MdnsService
{
    QString name;
    QString serviceType;  // as listed, e.g. "_adb-tls-connect._tcp"; tested by containment only
    QString host;
    qint64 port = 0;

    // name|host:port; the type is not part of it.
    QString id() const;
    QString endpoint() const;  // host:port

    bool operator==(const MdnsService &) const = default;
};

// The lines of "adb mdns services": name, type and host:port separated by blanks or tabs.
QList<MdnsService> parseMdnsServices(const QString &output);

// Joins service lists in order and keeps the first of each id, so earlier sources win.
QList<MdnsService> uniqueById(const QList<MdnsService> &services);

Q_DECLARE_METATYPE(MdnsService)
