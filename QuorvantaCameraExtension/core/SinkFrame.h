#pragma once

#include "PresentationTime.h"

#include <cstdint>
#include <span>

// One frame written by the producer; data holds FrameLayout::frameSize bytes.
struct SinkFrame {
    std::span<const uint8_t> data;
    uint64_t sequence = 0;
    PresentationTime presentationTime;
};

// What became of a sink frame, reported back to its producer.
struct SinkFrameResult {
    enum class Status : uint32_t { Forwarded = 0, NoReaders = 1, InvalidPresentationTime = 2, NoFreeBuffer = 3 };
    Status status = Status::NoReaders;
    // Host time at which the frame went out (only when forwarded).
    uint64_t scheduledHostTimeNs = 0;
};
