/*
 * Answers questions about PipeWire's objects by listening to the registry over a short-lived
 * connection. listRegistry() subscribes and waits one round trip, by which time onGlobal() has
 * seen the existing objects and filled a Search. nodeExists() returns its flag; defaultSinkName()
 * goes on to bind the metadata object found there and reads the sink name from its properties.
 * Proxies are destroyed before the connection they belong to.
 */
#include "media/pipewire/PipeWireRegistry.h"

#include "media/pipewire/PipeWireLoop.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <pipewire/extensions/metadata.h>
#include <pipewire/pipewire.h>

#include <cstring>
#include <mutex>

namespace {
constexpr int answerTimeoutMs = 2000;

// Filled on the loop thread by onGlobal() and read by the caller once the round trip is over and
// the listener removed.
struct Search {
    QString nodeName;
    bool nodeFound = false;
    // SPA_ID_INVALID means that no metadata object named "default" was announced.
    uint32_t defaultMetadataId = SPA_ID_INVALID;
};

// Called once for each announced object. Objects of other types, or without the looked-up name,
// leave the search unchanged.
void onGlobal(void *data, uint32_t id, uint32_t, const char *type, uint32_t, const spa_dict *props)
{
    auto *search = static_cast<Search *>(data);
    if (std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0) {
        const char *name = spa_dict_lookup(props, PW_KEY_NODE_NAME);
        if (name && search->nodeName == QString::fromUtf8(name))
            search->nodeFound = true;
    } else if (std::strcmp(type, PW_TYPE_INTERFACE_Metadata) == 0) {
        const char *name = spa_dict_lookup(props, "metadata.name");
        if (name && std::strcmp(name, "default") == 0)
            search->defaultMetadataId = id;
    }
}

const pw_registry_events registryEvents = [] {
    pw_registry_events events{};
    events.version = PW_VERSION_REGISTRY_EVENTS;
    events.global = onGlobal;
    return events;
}();

int onMetadataProperty(void *data, uint32_t subject, const char *key, const char *, const char *value)
{
    auto *sink = static_cast<std::optional<QString> *>(data);
    // Properties with subject PW_ID_CORE apply to the whole graph. A null value means the property
    // was removed, and is skipped.
    if (subject == PW_ID_CORE && key && value && std::strcmp(key, "default.audio.sink") == 0) {
        // The value is JSON: {"name":"speakers"} yields speakers. Malformed text or a missing name
        // yields an empty string, which leaves the result as it was.
        const QString name = QJsonDocument::fromJson(value).object().value("name").toString();
        if (!name.isEmpty())
            *sink = name;
    }
    return 0;
}

const pw_metadata_events metadataEvents = [] {
    pw_metadata_events events{};
    events.version = PW_VERSION_METADATA_EVENTS;
    events.property = onMetadataProperty;
    return events;
}();

// Lists the registry once and fills the search.
tl::expected<void, QString> listRegistry(PipeWireLoop &connection, pw_registry *&registry, spa_hook &listener,
                                         Search &search)
{
    {
        // Creating the registry and adding the listener under one lock keeps the loop thread from
        // delivering objects before anyone listens. The scope ends before roundTrip(), which must
        // be entered unlocked.
        std::lock_guard guard(connection);
        registry = pw_core_get_registry(connection.core(), PW_VERSION_REGISTRY, 0);
        pw_registry_add_listener(registry, &listener, &registryEvents, &search);
    }
    // The daemon handles requests in order, so its reply to this sync comes after the list of
    // existing objects.
    if (!connection.roundTrip(answerTimeoutMs))
        return tl::unexpected(QStringLiteral("PipeWire registry did not answer"));
    return {};
}

void destroyProxy(PipeWireLoop &connection, void *proxy, spa_hook &listener)
{
    // The hook goes first so that no callback reaches the caller's stack data any more. The lock
    // keeps the loop thread from using the proxy meanwhile.
    std::lock_guard guard(connection);
    spa_hook_remove(&listener);
    pw_proxy_destroy(static_cast<pw_proxy *>(proxy));
}
} // namespace

namespace PipeWireRegistry {

tl::expected<bool, QString> nodeExists(const QString &nodeName)
{
    auto connection = PipeWireLoop::connect("quorvanta-registry");
    if (!connection)
        return tl::unexpected(connection.error());
    Search search{nodeName};
    pw_registry *registry = nullptr;
    spa_hook listener{};
    const auto listed = listRegistry(**connection, registry, listener, search);
    // Done before the result is checked, because the registry and its listener exist even when the
    // daemon did not answer in time.
    destroyProxy(**connection, registry, listener);
    if (!listed)
        return tl::unexpected(listed.error());
    return search.nodeFound;
}

tl::expected<std::optional<QString>, QString> defaultSinkName()
{
    auto connection = PipeWireLoop::connect("quorvanta-registry");
    if (!connection)
        return tl::unexpected(connection.error());
    Search search;
    pw_registry *registry = nullptr;
    spa_hook registryListener{};
    const auto listed = listRegistry(**connection, registry, registryListener, search);
    // Stays empty when there is no default metadata or it names no sink; that is a valid answer,
    // distinct from the error returned when the listing fails.
    std::optional<QString> sink;
    if (listed && search.defaultMetadataId != SPA_ID_INVALID) {
        pw_metadata *metadata = nullptr;
        spa_hook metadataListener{};
        {
            // As with the registry, binding and listening share one lock so that the properties
            // sent after the bind are not missed.
            std::lock_guard guard(**connection);
            metadata = static_cast<pw_metadata *>(pw_registry_bind(registry, search.defaultMetadataId,
                                                                   PW_TYPE_INTERFACE_Metadata,
                                                                   PW_VERSION_METADATA, 0));
            pw_metadata_add_listener(metadata, &metadataListener, &metadataEvents, &sink);
        }
        (*connection)->roundTrip(answerTimeoutMs);
        destroyProxy(**connection, metadata, metadataListener);
    }
    // The registry has to live until here, since the metadata object is bound through it.
    destroyProxy(**connection, registry, registryListener);
    if (!listed)
        return tl::unexpected(listed.error());
    return sink;
}

} // namespace PipeWireRegistry
