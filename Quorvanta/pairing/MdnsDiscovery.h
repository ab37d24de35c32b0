#pragma once

#include "pairing/AvahiServiceSearch.h"
#include "pairing/MdnsService.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <chrono>

// Watches the local network for phones offering wireless debugging, independently of adb:
// browses "_adb-tls-pairing._tcp" and "_adb-tls-connect._tcp" and keeps every service resolved
// while at least one user has started it. Main thread only; the Avahi client itself runs on a
// thread of its own, since its calls wait on the daemon.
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

    // The Avahi thread: a search lives there from start to stop.
    QThread &avahiThread() { return m_thread; }

signals:
    void servicesChanged();

private:
    void add(int run, const MdnsService &service);
    void endSearch();

    std::chrono::milliseconds m_resolveLimit;
    QList<MdnsService> m_services;
    QThread m_thread;
    QPointer<AvahiServiceSearch> m_search;
    qint64 m_refCount = 0;
    // Numbers each browsing run, so a result of an earlier run that was still on its way from
    // the Avahi thread never reaches the list.
    int m_run = 0;
};
