/*
 * Checks a producer's descriptor, maps one frame of it and unmaps it on destruction.
 */
#include "SharedFrameBuffer.h"

#include "FrameLayout.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

std::unique_ptr<SharedFrameBuffer> SharedFrameBuffer::map(UniqueFd fd, std::string &error)
{
    // The seal is checked before the size: once shrinking is ruled out, the size read below cannot
    // drop later. Descriptors without seal support fail here as well.
    const int seals = fcntl(fd.get(), F_GET_SEALS);
    if (seals < 0 || !(seals & F_SEAL_SHRINK)) {
        error = "buffer is not a memfd sealed against shrinking";
        return nullptr;
    }
    struct stat status {};
    if (fstat(fd.get(), &status) != 0 || std::size_t(status.st_size) < FrameLayout::frameSize) {
        error = "buffer is smaller than one frame";
        return nullptr;
    }
    // The shared mapping shows what the producer writes later, so one buffer can carry many
    // frames. It outlives fd, which is closed when this call is over.
    void *data = mmap(nullptr, FrameLayout::frameSize, PROT_READ, MAP_SHARED, fd.get(), 0);
    if (data == MAP_FAILED) {
        error = "buffer cannot be mapped";
        return nullptr;
    }
    return std::unique_ptr<SharedFrameBuffer>(
        new SharedFrameBuffer(static_cast<const uint8_t *>(data), FrameLayout::frameSize));
}

SharedFrameBuffer::SharedFrameBuffer(const uint8_t *data, std::size_t mappedSize)
    : m_data(data), m_mappedSize(mappedSize)
{
}

SharedFrameBuffer::~SharedFrameBuffer()
{
    munmap(const_cast<uint8_t *>(m_data), m_mappedSize);
}

std::span<const uint8_t> SharedFrameBuffer::frame() const
{
    return {m_data, FrameLayout::frameSize};
}
