#pragma once

#include "CameraFrameOutput.h"

#include <vector>

// Keeps every frame the device sends, with its bytes.
class RecordingFrameOutput : public CameraFrameOutput {
public:
    struct SentFrame {
        std::vector<uint8_t> bytes;
        uint64_t hostTimeNs;
        uint64_t sequence;
    };

    bool sendFrame(std::span<const uint8_t> frame, uint64_t hostTimeNs, uint64_t sequence) override
    {
        if (!buffersFree)
            return false;
        sent.push_back({{frame.begin(), frame.end()}, hostTimeNs, sequence});
        return true;
    }

    std::vector<SentFrame> sent;
    // False: every buffer is with the readers and frames are skipped.
    bool buffersFree = true;
};
