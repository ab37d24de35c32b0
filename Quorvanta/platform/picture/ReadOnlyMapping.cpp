/*
 * Maps a whole file read-only after checking its type and size, and gives the mapping a single
 * owner that unmaps it. Both factories go through one checked path, and a failed check yields an
 * empty view.
 */
#include "platform/picture/ReadOnlyMapping.h"

#include "platform/picture/SealedMemory.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

ReadOnlyMapping::ReadOnlyMapping(ReadOnlyMapping &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

// The old mapping is ended before the other's is taken; the self check keeps an assignment to
// itself from unmapping its own data.
ReadOnlyMapping &ReadOnlyMapping::operator=(ReadOnlyMapping &&other) noexcept
{
    if (this != &other) {
        unmap(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

ReadOnlyMapping::~ReadOnlyMapping()
{
    unmap(m_data, m_size);
}

ReadOnlyMapping ReadOnlyMapping::ofSealed(int fd, size_t least, size_t most)
{
    return SealedMemory::isSealed(fd) ? of(fd, least, most) : ReadOnlyMapping();
}

ReadOnlyMapping ReadOnlyMapping::ofFile(int fd, size_t most)
{
    return of(fd, 1, most);
}

ReadOnlyMapping ReadOnlyMapping::of(int fd, size_t least, size_t most)
{
    struct stat status{};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const size_t size = size_t(status.st_size);
    // mmap refuses a length of zero, so an empty file is turned away even when least is 0.
    if (size < least || size > most || size == 0)
        return {};
    void *mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED)
        return {};
    return ReadOnlyMapping(static_cast<const uchar *>(mapped), size);
}

// Clears the size too, so read size() first: unmap needs it later.
const uchar *ReadOnlyMapping::release()
{
    m_size = 0;
    return std::exchange(m_data, nullptr);
}

void ReadOnlyMapping::unmap(const void *data, size_t size)
{
    if (data)
        munmap(const_cast<void *>(data), size);
}
