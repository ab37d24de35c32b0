#pragma once

#include "pairing/MdnsService.h"
#include "pairing/QtAvahiPoll.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>

#include <chrono>

class QTimer;

// One browsing run through the Avahi daemon: browses the service types in the "local" domain
// and resolves every service found to its IPv4 address and port. A resolution that has not
// answered within the limit is given up. Everything stops when the object goes.
class AvahiServiceSearch : public QObject
{
    Q_OBJECT

public:
    AvahiServiceSearch(QStringList serviceTypes, std::chrono::milliseconds resolveLimit, QObject *parent = nullptr);
    ~AvahiServiceSearch() override;

    // Connects to the daemon and starts the browsers; failures arrive as failed().
    void start();

    // The host text of an address or a host name: cut before any "%" zone suffix.
    static QString hostText(const QString &address);

signals:
    void resolved(const MdnsService &service);
    void failed(const QString &message);

private:
    static void clientChanged(AvahiClient *client, AvahiClientState state, void *search);
    static void browsed(AvahiServiceBrowser *browser, AvahiIfIndex interface, AvahiProtocol protocol,
                        AvahiBrowserEvent event, const char *name, const char *type, const char *domain,
                        AvahiLookupResultFlags flags, void *search);
    static void resolvedCallback(AvahiServiceResolver *resolver, AvahiIfIndex interface, AvahiProtocol protocol,
                                 AvahiResolverEvent event, const char *name, const char *type, const char *domain,
                                 const char *hostName, const AvahiAddress *address, uint16_t port,
                                 AvahiStringList *txt, AvahiLookupResultFlags flags, void *search);

    void reportClientError();
    void resolve(AvahiIfIndex interface, AvahiProtocol protocol, const char *name, const char *type,
                 const char *domain);
    void release(AvahiServiceResolver *resolver);

    QStringList m_serviceTypes;
    std::chrono::milliseconds m_resolveLimit;
    QtAvahiPoll m_poll;
    AvahiClient *m_client = nullptr;
    QList<AvahiServiceBrowser *> m_browsers;
    QHash<AvahiServiceResolver *, QTimer *> m_resolvers;
};
