#pragma once

#include <cstdint>
#include <memory>
#include <optional>

// Where the camera frame pipe puts finished frames: a writable 1920x1080 NV12 buffer is
// taken, filled and handed back with its presentation time (CLOCK_MONOTONIC ns). Called
// on the pipe's thread.
class CameraFrameTarget
{
public:
    struct Slot {
        int id = -1;
        uint8_t *data = nullptr;
        // Keeps the buffer mapped while the pipe writes into it.
        std::shared_ptr<void> owner;
    };

    virtual ~CameraFrameTarget() = default;
    // None drops the frame: nobody takes frames now, or every buffer is still in flight.
    virtual std::optional<Slot> acquireFrame() = 0;
    virtual void submitFrame(const Slot &slot, uint64_t ptsNs) = 0;
};
