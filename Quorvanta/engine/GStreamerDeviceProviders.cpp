#include "engine/GStreamerDeviceProviders.h"

#include <gst/gst.h>

#include <mutex>

void GStreamerDeviceProviders::keepStreamsOutOfDeviceLists()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        GstPluginFeature *provider = gst_registry_lookup_feature(gst_registry_get(), "pipewiredeviceprovider");
        if (!provider)
            return;
        gst_plugin_feature_set_rank(provider, GST_RANK_NONE);
        gst_object_unref(provider);
    });
}
