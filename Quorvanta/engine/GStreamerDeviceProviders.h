#pragma once

// Qt Multimedia 6.4 watches every GStreamer device and, when one it did not keep goes away,
// drops a reference it never took (g_object_unref criticals, then a freed GstDevice). The
// PipeWire device provider reports every playback stream on the desktop as such a device, so
// any stream that stops would trigger it. With that provider ranked out, Qt's GStreamer device
// lists come from the other providers (PulseAudio, Video4Linux), which list devices only. The
// app's own audio does not depend on these lists: Qt plays through its PulseAudio backend.
namespace GStreamerDeviceProviders {

// Call before the first use of Qt Multimedia; later calls do nothing.
void keepStreamsOutOfDeviceLists();

} // namespace GStreamerDeviceProviders
