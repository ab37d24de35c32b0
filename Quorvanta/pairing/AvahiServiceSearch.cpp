/*
 * Searches for services through the Avahi client library, with m_poll driving its events. start()
 * creates the client and one browser per service type; each new service gets a resolver with its
 * own deadline timer, and an IPv4 answer leaves as resolved(). The static callbacks get back to
 * the object through the user-data pointer. An answer, a failure or the deadline ends a resolver
 * through release().
 */
#include "pairing/AvahiServiceSearch.h"

#include <QTimer>

#include <avahi-common/error.h>

AvahiServiceSearch::AvahiServiceSearch(QStringList serviceTypes, std::chrono::milliseconds resolveLimit,
                                       QObject *parent)
    : QObject(parent), m_serviceTypes(std::move(serviceTypes)), m_resolveLimit(resolveLimit)
{
}

AvahiServiceSearch::~AvahiServiceSearch()
{
    // avahi_client_free() also frees the client's resolvers and browsers, so they must go first;
    // the other order would free them twice.
    for (AvahiServiceResolver *resolver : m_resolvers.keys())
        avahi_service_resolver_free(resolver);
    for (AvahiServiceBrowser *browser : std::as_const(m_browsers))
        avahi_service_browser_free(browser);
    if (m_client)
        avahi_client_free(m_client);
}

// Meant for one call per object, as a second would overwrite m_client and lose the first client.
void AvahiServiceSearch::start()
{
    int error = 0;
    m_client = avahi_client_new(m_poll.poll(), AvahiClientFlags(0), &AvahiServiceSearch::clientChanged, this, &error);
    if (!m_client) {
        emit failed(QString::fromUtf8(avahi_strerror(error)));
        return;
    }
    for (const QString &type : std::as_const(m_serviceTypes)) {
        // Browsing covers all interfaces and both IP protocols; the limit to IPv4 addresses comes
        // with the resolver.
        AvahiServiceBrowser *browser =
            avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, type.toUtf8().constData(), "local",
                                      AvahiLookupFlags(0), &AvahiServiceSearch::browsed, this);
        // A browser that can't be created is reported, and the other types are still browsed.
        if (browser)
            m_browsers.append(browser);
        else
            reportClientError();
    }
}

QString AvahiServiceSearch::hostText(const QString &address)
{
    // "host%eth0" gives "host"; a text without "%" comes back whole.
    const qsizetype zone = address.indexOf(u'%');
    return zone < 0 ? address : address.first(zone);
}

void AvahiServiceSearch::reportClientError()
{
    emit failed(QString::fromUtf8(avahi_strerror(avahi_client_errno(m_client))));
}

void AvahiServiceSearch::clientChanged(AvahiClient *client, AvahiClientState state, void *search)
{
    // A failure during creation is left to start(), which reports it from the error code, so it is
    // not announced twice.
    auto *self = static_cast<AvahiServiceSearch *>(search);
    // The first call comes from inside avahi_client_new, before m_client is set.
    if (state == AVAHI_CLIENT_FAILURE && self->m_client)
        emit self->failed(QString::fromUtf8(avahi_strerror(avahi_client_errno(client))));
}

void AvahiServiceSearch::browsed(AvahiServiceBrowser *, AvahiIfIndex interface, AvahiProtocol protocol,
                                 AvahiBrowserEvent event, const char *name, const char *type, const char *domain,
                                 AvahiLookupResultFlags, void *search)
{
    auto *self = static_cast<AvahiServiceSearch *>(search);
    // Other events are ignored, so a service that disappears is not announced.
    if (event == AVAHI_BROWSER_NEW)
        self->resolve(interface, protocol, name, type, domain);
    else if (event == AVAHI_BROWSER_FAILURE)
        self->reportClientError();
}

void AvahiServiceSearch::resolve(AvahiIfIndex interface, AvahiProtocol protocol, const char *name, const char *type,
                                 const char *domain)
{
    AvahiServiceResolver *resolver =
        avahi_service_resolver_new(m_client, interface, protocol, name, type, domain, AVAHI_PROTO_INET,
                                   AvahiLookupFlags(0), &AvahiServiceSearch::resolvedCallback, this);
    if (!resolver)
        return;
    // The hash entry marks the resolver as live and ties it to its timer.
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, resolver] { release(resolver); });
    deadline->start(m_resolveLimit);
    m_resolvers.insert(resolver, deadline);
}

void AvahiServiceSearch::resolvedCallback(AvahiServiceResolver *resolver, AvahiIfIndex, AvahiProtocol,
                                          AvahiResolverEvent event, const char *name, const char *type, const char *,
                                          const char *, const AvahiAddress *address, uint16_t port,
                                          AvahiStringList *, AvahiLookupResultFlags, void *search)
{
    auto *self = static_cast<AvahiServiceSearch *>(search);
    std::optional<MdnsService> found;
    if (event == AVAHI_RESOLVER_FOUND && address && address->proto == AVAHI_PROTO_INET) {
        char text[AVAHI_ADDRESS_STR_MAX] = {};
        avahi_address_snprint(text, sizeof text, address);
        found = MdnsService{QString::fromUtf8(name), QString::fromUtf8(type), hostText(QString::fromUtf8(text)), port};
    }
    // The answer is already copied into found, so the signal does not depend on the freed
    // resolver.
    self->release(resolver);
    if (found)
        emit self->resolved(*found);
}

void AvahiServiceSearch::release(AvahiServiceResolver *resolver)
{
    // Taking the entry out makes a second release of the same resolver harmless: it finds null and
    // returns.
    QTimer *deadline = m_resolvers.take(resolver);
    if (!deadline)
        return;
    // The call may come from this timer's own timeout signal, so the timer must not be deleted on
    // the spot.
    deadline->deleteLater();
    avahi_service_resolver_free(resolver);
}
