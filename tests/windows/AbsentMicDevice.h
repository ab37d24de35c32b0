#pragma once

#include "media/VirtualMic.h"

// A virtual microphone that was never published: the webcam tests leave the microphone alone.
inline VirtualMic::Device absentMicDevice()
{
    VirtualMic::Device device;
    device.find = [] { return tl::expected<bool, QString>(false); };
    device.publish = [] { return tl::expected<void, VirtualMicSink::SinkError>(); };
    device.isPublished = [] { return false; };
    return device;
}
