// Preloaded into a program, makes it believe it has as many processors as QUORVANTA_TEST_PROCESSORS
// says (its threads still run on this machine's): how Qt, the C++ library and libheif count them.
#include <dlfcn.h>
#include <sched.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

int processors()
{
    const char *count = std::getenv("QUORVANTA_TEST_PROCESSORS");
    return count ? std::clamp(std::atoi(count), 0, CPU_SETSIZE) : 0;
}

template<typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int sched_getaffinity(pid_t pid, size_t size, cpu_set_t *set)
{
    const int count = processors();
    if (count == 0)
        return real<int (*)(pid_t, size_t, cpu_set_t *)>("sched_getaffinity")(pid, size, set);
    if (size * 8 < size_t(count)) {
        errno = EINVAL;
        return -1;
    }
    CPU_ZERO_S(size, set);
    for (int processor = 0; processor < count; ++processor)
        CPU_SET_S(processor, size, set);
    return 0;
}

long sysconf(int name)
{
    const int count = processors();
    if (count > 0 && (name == _SC_NPROCESSORS_ONLN || name == _SC_NPROCESSORS_CONF))
        return count;
    return real<long (*)(int)>("sysconf")(name);
}

int get_nprocs()
{
    const int count = processors();
    return count > 0 ? count : real<int (*)()>("get_nprocs")();
}

int get_nprocs_conf()
{
    const int count = processors();
    return count > 0 ? count : real<int (*)()>("get_nprocs_conf")();
}
}
