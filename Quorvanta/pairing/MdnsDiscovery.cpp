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
}

MdnsDiscovery::~MdnsDiscovery() = default;

void MdnsDiscovery::start()
{
    ++m_refCount;
    if (m_refCount != 1)
        return;
    const int run = ++m_run;
    m_search = std::make_unique<AvahiServiceSearch>(
        QStringList{QStringLiteral("_adb-tls-pairing._tcp"), QStringLiteral("_adb-tls-connect._tcp")}, m_resolveLimit);
    connect(m_search.get(), &AvahiServiceSearch::resolved, this,
            [this, run](const MdnsService &service) { add(run, service); });
    connect(m_search.get(), &AvahiServiceSearch::failed, this, [](const QString &message) {
        qCCritical(Log::adb()).noquote() << "mdns browse failed:" << message;
    });
    m_search->start();
}

void MdnsDiscovery::stop()
{
    m_refCount = std::max<qint64>(m_refCount - 1, 0);
    if (m_refCount != 0)
        return;
    ++m_run;
    m_search.reset();
    if (!m_services.isEmpty()) {
        m_services.clear();
        emit servicesChanged();
    }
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
