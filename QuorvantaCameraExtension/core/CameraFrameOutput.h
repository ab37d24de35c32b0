#pragma once

#include <cstdint>
#include <span>

// Where the device sends the frames that camera clients read.
class CameraFrameOutput {
public:
    virtual ~CameraFrameOutput() = default;
    // frame holds FrameLayout::frameSize bytes; it is copied before the call returns. False when
    // the frame was skipped because every buffer is still with the readers.
    virtual bool sendFrame(std::span<const uint8_t> frame, uint64_t hostTimeNs, uint64_t sequence) = 0;
};
