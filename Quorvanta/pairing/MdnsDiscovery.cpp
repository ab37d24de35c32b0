/*
 * Counts its users and runs one Avahi search while there is at least one. The first start() builds
 * a search and moves it to the worker thread; its results come back to this object's thread and
 * into add(), which drops repeats and signals a change. Starting and ending a run both change
 * m_run, so a result tagged with an older number is ignored.
 */
#include "pairing/MdnsDiscovery.h"

#include "pairing/AvahiServiceSearch.h"
#include "platform/Log.h"

MdnsDiscovery &MdnsDiscovery::shared()
{
    static MdnsDiscovery *instance = new MdnsDiscovery;
    return *instance;
}

MdnsDiscovery::MdnsDiscovery(std::chrono::milliseconds resolveLimit, QObject *parent)
    : QObject(parent), m_resolveLimit(resolveLimit)
{
    m_thread.setObjectName(QStringLiteral("mdns"));
}

MdnsDiscovery::~MdnsDiscovery()
{
    // The deferred delete is posted before the event loop is told to quit, so the search is still
    // destroyed on its own thread.
    endSearch();
    m_thread.quit();
    m_thread.wait();
}

void MdnsDiscovery::start()
{
    ++m_refCount;
    if (m_refCount != 1)
        return;
    const int run = ++m_run;
    if (!m_thread.isRunning())
        m_thread.start();
    auto *search = new AvahiServiceSearch(
        QStringList{QStringLiteral("_adb-tls-pairing._tcp"), QStringLiteral("_adb-tls-connect._tcp")}, m_resolveLimit);
    search->moveToThread(&m_thread);
    connect(search, &AvahiServiceSearch::resolved, this, [this, run](const MdnsService &service) { add(run, service); });
    connect(search, &AvahiServiceSearch::failed, this, [](const QString &message) {
        qCCritical(Log::adb()).noquote() << "mdns browse failed:" << message;
    });
    // Queued, so that start() runs on the search's thread and not on this one.
    QMetaObject::invokeMethod(search, &AvahiServiceSearch::start, Qt::QueuedConnection);
    m_search = search;
}

void MdnsDiscovery::stop()
{
    m_refCount = std::max<qint64>(m_refCount - 1, 0);
    if (m_refCount != 0)
        return;
    ++m_run;
    endSearch();
    if (!m_services.isEmpty()) {
        m_services.clear();
        emit servicesChanged();
    }
}

// The search is deleted on its own thread, where its Avahi objects live.
void MdnsDiscovery::endSearch()
{
    if (!m_search)
        return;
    // Calls already posted to this object survive the disconnect, which is why add() compares the
    // run as well.
    disconnect(m_search, nullptr, this, nullptr);
    m_search->deleteLater();
    m_search = nullptr;
}

void MdnsDiscovery::add(int run, const MdnsService &service)
{
    if (run != m_run)
        return;
    const QString id = service.id();
    for (const MdnsService &known : std::as_const(m_services)) {
        if (known.id() == id)
            return;
    }
    m_services.append(service);
    emit servicesChanged();
}
