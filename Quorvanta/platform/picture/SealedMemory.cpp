#include "platform/picture/SealedMemory.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

namespace SealedMemory {

namespace {

constexpr int allSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

bool fill(int fd, const void *data, size_t size)
{
    if (size == 0)
        return true;
    void *mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED)
        return false;
    std::memcpy(mapped, data, size);
    // Writing is sealed only once no writable mapping is left.
    munmap(mapped, size);
    return true;
}

} // namespace

UniqueFd copyOf(const void *data, size_t size)
{
    UniqueFd fd(memfd_create("quorvanta-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd.isValid() || ftruncate(fd.get(), off_t(size)) != 0 || !fill(fd.get(), data, size)
        || fcntl(fd.get(), F_ADD_SEALS, allSeals) != 0)
        return {};
    return fd;
}

View::View(View &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

View &View::operator=(View &&other) noexcept
{
    if (this != &other) {
        unmap(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

View::~View()
{
    unmap(m_data, m_size);
}

View View::of(int fd, size_t least, size_t most)
{
    struct stat status{};
    // Sealed against shrinking, the memory cannot vanish under the mapping (SIGBUS).
    if (fd < 0 || (fcntl(fd, F_GET_SEALS) & allSeals) != allSeals || fstat(fd, &status) != 0)
        return {};
    const size_t size = size_t(status.st_size);
    if (size < least || size > most || size == 0)
        return {};
    void *mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED)
        return {};
    return View(static_cast<const uchar *>(mapped), size);
}

const uchar *View::release()
{
    m_size = 0;
    return std::exchange(m_data, nullptr);
}

void View::unmap(const void *data, size_t size)
{
    if (data)
        munmap(const_cast<void *>(data), size);
}

} // namespace SealedMemory
