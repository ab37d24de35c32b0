#include "engine/GStreamerDeviceProviders.h"

#include "platform/LateLibrary.h"

#include <gst/gst.h>

#include <mutex>

namespace {

// GStreamer, with the GLib object libraries it brings, is opened at the first phone shown, when
// Qt Multimedia's backend loads it anyway.
struct GStreamer
{
    LateLibrary library{QStringLiteral("gstreamer-1.0"), 0};
    QUORVANTA_LATE_FUNCTION(gst_init);
    QUORVANTA_LATE_FUNCTION(gst_registry_get);
    QUORVANTA_LATE_FUNCTION(gst_registry_lookup_feature);
    QUORVANTA_LATE_FUNCTION(gst_plugin_feature_set_rank);
    QUORVANTA_LATE_FUNCTION(gst_object_unref);
};

} // namespace

void GStreamerDeviceProviders::keepStreamsOutOfDeviceLists()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const GStreamer *gst = lateFunctions<GStreamer>();
        if (!gst)
            return;
        gst->gst_init(nullptr, nullptr);
        GstPluginFeature *provider = gst->gst_registry_lookup_feature(gst->gst_registry_get(), "pipewiredeviceprovider");
        if (!provider)
            return;
        gst->gst_plugin_feature_set_rank(provider, GST_RANK_NONE);
        gst->gst_object_unref(provider);
    });
}
