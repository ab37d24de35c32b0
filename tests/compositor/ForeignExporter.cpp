/*
 * Puts an xdg-foreign exporter global on the display and keeps a file of what was lent and
 * returned. Each bind gives the client a resource whose user data is the exporter object. Each
 * export request on it creates a second resource that owns a Lending. The end of that second
 * resource, however it comes, runs unexport, which writes the closing line and frees the Lending.
 */
#include "ForeignExporter.h"

#include <QFile>
#include <QUuid>

#include <wayland-server.h>
// The older protocol names a request "export", a C++ keyword.
#define export export_surface
#include <xdg-foreign-unstable-v1-server.h>
#undef export
#include <xdg-foreign-unstable-v2-server.h>

namespace {

// One surface lent: its handle, and where its return is recorded (the exporter may be gone by then).
struct Lending
{
    QString handle;
    QString recordPath;
};

// Opens and closes the file for each event, so a line is in place for another process once this
// returns. A file that cannot be opened loses the event silently.
void record(const QString &recordPath, const char *event, const QString &handle)
{
    QFile file(recordPath);
    if (file.open(QIODevice::Append))
        file.write(QByteArray(event) + ' ' + handle.toUtf8() + '\n');
}

void destroyResource(wl_client *, wl_resource *resource)
{
    wl_resource_destroy(resource);
}

const wl_interface *exporterInterface(int protocolVersion)
{
    return protocolVersion == 1 ? &zxdg_exporter_v1_interface : &zxdg_exporter_v2_interface;
}

const wl_interface *exportedInterface(int protocolVersion)
{
    return protocolVersion == 1 ? &zxdg_exported_v1_interface : &zxdg_exported_v2_interface;
}

} // namespace


ForeignExporter::ForeignExporter(wl_display *display, int protocolVersion, Handles handles, const QString &recordPath)
    : m_protocolVersion(protocolVersion)
    , m_handles(handles)
    , m_recordPath(recordPath)
    , m_global(wl_global_create(display, exporterInterface(protocolVersion), 1, this, &bind))
{
}

ForeignExporter::~ForeignExporter()
{
    wl_global_destroy(m_global);
}

void ForeignExporter::bind(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    auto *exporter = static_cast<ForeignExporter *>(data);
    wl_resource *resource = wl_resource_create(client, exporterInterface(exporter->m_protocolVersion), int(version), id);
    // Both versions' requests take the same arguments: one implementation serves either.
    static const struct zxdg_exporter_v2_interface requests = {&destroyResource, &exportSurface};
    // No destroy handler here: the resource only borrows the exporter, which may serve several
    // binds.
    wl_resource_set_implementation(resource, &requests, exporter, nullptr);
}

void ForeignExporter::exportSurface(wl_client *client, wl_resource *exporterResource, uint32_t id, wl_resource *)
{
    auto *exporter = static_cast<ForeignExporter *>(wl_resource_get_user_data(exporterResource));
    wl_resource *exported = wl_resource_create(client, exportedInterface(exporter->m_protocolVersion),
                                               wl_resource_get_version(exporterResource), id);
    // The surface argument is ignored, so exporting one surface twice yields two separate handles.
    auto *lending = new Lending{QUuid::createUuid().toString(QUuid::WithoutBraces), exporter->m_recordPath};
    static const struct zxdg_exported_v2_interface requests = {&destroyResource};
    // As the destroy handler, unexport runs on the client's destroy request and also when the
    // client disconnects, so a crashed client's handles are recorded as returned too.
    wl_resource_set_implementation(exported, &requests, lending, &unexport);
    // Written before the event is sent, so a client that knows its handle can already find it in
    // the file.
    record(lending->recordPath, "exported", lending->handle);
    if (exporter->m_handles == Handles::Withheld)
        return;
    const QByteArray handle = lending->handle.toUtf8();
    if (exporter->m_protocolVersion == 1)
        zxdg_exported_v1_send_handle(exported, handle.constData());
    else
        zxdg_exported_v2_send_handle(exported, handle.constData());
}

void ForeignExporter::unexport(wl_resource *exported)
{
    auto *lending = static_cast<Lending *>(wl_resource_get_user_data(exported));
    record(lending->recordPath, "unexported", lending->handle);
    delete lending;
}
