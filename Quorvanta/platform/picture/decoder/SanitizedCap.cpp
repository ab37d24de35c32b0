#include "SanitizedCap.h"

#include "platform/picture/DecoderMessages.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANTA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVANTA_ADDRESS_SANITIZER 1
#endif

#ifdef QUORVANTA_ADDRESS_SANITIZER

#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// Null from malloc at the cap; a small quarantine, as freed memory held there counts against it.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:quarantine_size_mb=16";
}

// new and delete over malloc, so that new throws at the cap as in a plain build.
void *operator new(std::size_t size)
{
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    return operator new(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return std::malloc(size ? size : 1);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return std::malloc(size ? size : 1);
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace SanitizedCap {

namespace {

std::atomic<bool> reported{false};

bool isOutOfMemory(const char *report)
{
    for (const char *marker : {"out of memory", "out-of-memory", "allocation-size-too-big", "rss-limit-exceeded"})
        if (std::strstr(report, marker))
            return true;
    return false;
}

void onReport(const char *report)
{
    reported = true;
    if (isOutOfMemory(report))
        _exit(DecoderMessages::capReached);
}

// The data segment's size, read without allocating (the heap is at its cap); -1 unknown.
long dataKilobytes()
{
    char status[4096];
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t got = read(fd, status, sizeof(status) - 1);
    close(fd);
    if (got <= 0)
        return -1;
    status[got] = '\0';
    const char *field = std::strstr(status, "VmData:");
    return field ? std::atol(field + 7) : -1;
}

// A sanitizer that runs out of memory while it writes its report dies without one.
void onDeath()
{
    rlimit cap{};
    const long data = dataKilobytes();
    constexpr long nearKilobytes = 64 * 1024;
    if (!reported && data >= 0 && getrlimit(RLIMIT_DATA, &cap) == 0 && cap.rlim_cur != RLIM_INFINITY
        && data + nearKilobytes >= long(cap.rlim_cur / 1024))
        _exit(DecoderMessages::capReached);
}

} // namespace

void install()
{
    __asan_set_error_report_callback(onReport);
    __sanitizer_set_death_callback(onDeath);
}

} // namespace SanitizedCap

#else

namespace SanitizedCap {
void install() {}
} // namespace SanitizedCap

#endif
