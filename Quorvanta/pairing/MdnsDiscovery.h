#pragma once

#include "pairing/MdnsService.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>

class AvahiServiceSearch;

// Watches the local network for phones offering wireless debugging, independently of adb:
// browses "_adb-tls-pairing._tcp" and "_adb-tls-connect._tcp" and keeps every service resolved
// while at least one user has started it. Main thread only.
class MdnsDiscovery : public QObject
{
    Q_OBJECT

public:
    static MdnsDiscovery &shared();

    explicit MdnsDiscovery(std::chrono::milliseconds resolveLimit = std::chrono::seconds(10),
                           QObject *parent = nullptr);
    ~MdnsDiscovery() override;

    // One more user; the first starts browsing.
    void start();
    // One user less; the last stops browsing and empties the list.
    void stop();

    // The resolved services in the order they were found; an entry is never replaced or removed
    // while browsing runs.
    QList<MdnsService> services() const { return m_services; }
    qint64 refCount() const { return m_refCount; }
    bool isBrowsing() const { return m_search != nullptr; }

signals:
    void servicesChanged();

private:
    void add(int run, const MdnsService &service);

    std::chrono::milliseconds m_resolveLimit;
    QList<MdnsService> m_services;
    std::unique_ptr<AvahiServiceSearch> m_search;
    qint64 m_refCount = 0;
    // Numbers each browsing run, so a result of an earlier run never reaches the list.
    int m_run = 0;
};
