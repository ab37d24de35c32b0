#pragma once

#include "UniqueFd.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// One frame buffer the producer shares as a memfd, mapped read-only. The producer must seal it
// against shrinking, so reading it can never fault.
class SharedFrameBuffer {
public:
    // The mapped buffer, or none with the reason in error.
    static std::unique_ptr<SharedFrameBuffer> map(UniqueFd fd, std::string &error);
    ~SharedFrameBuffer();

    std::span<const uint8_t> frame() const;

private:
    SharedFrameBuffer(const uint8_t *data, std::size_t mappedSize);

    const uint8_t *m_data;
    std::size_t m_mappedSize;
};
