#pragma once

#include <QString>

#include <cstdint>

struct wl_client;
struct wl_display;
struct wl_global;
struct wl_resource;

// The compositor's xdg-foreign exporter of one protocol version (1 or 2): it names each surface a
// client exports by a fresh handle, and appends "exported <handle>" and "unexported <handle>"
// lines to the record file as handles are issued and taken back. Withholding, it never tells the
// client the handle, as a compositor that does not answer.
class ForeignExporter
{
public:
    enum class Handles { Told, Withheld };

    ForeignExporter(wl_display *display, int protocolVersion, Handles handles, const QString &recordPath);
    ~ForeignExporter();

    ForeignExporter(const ForeignExporter &) = delete;
    ForeignExporter &operator=(const ForeignExporter &) = delete;

private:
    static void bind(wl_client *client, void *data, uint32_t version, uint32_t id);
    static void exportSurface(wl_client *client, wl_resource *exporter, uint32_t id, wl_resource *surface);
    static void unexport(wl_resource *exported);

    int m_protocolVersion;
    Handles m_handles;
    QString m_recordPath;
    wl_global *m_global;
};
