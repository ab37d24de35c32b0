#pragma once

#include <cstdint>
#include <span>

// Where the device sends the frames that camera clients read.
class CameraFrameOutput {
public:
    virtual ~CameraFrameOutput() = default;
    // frame holds FrameLayout::frameSize bytes; it is copied before the call returns.
    virtual void sendFrame(std::span<const uint8_t> frame, uint64_t hostTimeNs, uint64_t sequence) = 0;
};
