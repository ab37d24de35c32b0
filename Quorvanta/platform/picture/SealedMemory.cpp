/*
 * Copies bytes into a new memfd through a temporary shared mapping and seals it only after the
 * copy, since the seals forbid later writes; another function checks a descriptor for the same
 * seals.
 */
#include "platform/picture/SealedMemory.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace SealedMemory {

namespace {

constexpr int allSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

bool fill(int fd, const void *data, size_t size)
{
    // mmap rejects a length of zero, so an empty copy skips the mapping and is still sealed.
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

bool isSealed(int fd)
{
    return fd >= 0 && (fcntl(fd, F_GET_SEALS) & allSeals) == allSeals;
}

} // namespace SealedMemory
