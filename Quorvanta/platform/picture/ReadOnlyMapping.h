#pragma once

#include <QtGlobal>

#include <cstddef>

// A read-only view of a whole file or memfd, unmapped when it goes.
class ReadOnlyMapping
{
public:
    ReadOnlyMapping() = default;
    ReadOnlyMapping(ReadOnlyMapping &&other) noexcept;
    ReadOnlyMapping &operator=(ReadOnlyMapping &&other) noexcept;
    ReadOnlyMapping(const ReadOnlyMapping &) = delete;
    ReadOnlyMapping &operator=(const ReadOnlyMapping &) = delete;
    ~ReadOnlyMapping();

    // The contents of a sealed memfd (SealedMemory) of between `least` and `most` bytes: sealed,
    // it cannot shrink under the mapping (SIGBUS). Empty otherwise.
    static ReadOnlyMapping ofSealed(int fd, size_t least, size_t most);
    // The contents of a regular file (or memfd) of 1 to `most` bytes, for a process that may be
    // ended by a file shrinking under it. Empty otherwise.
    static ReadOnlyMapping ofFile(int fd, size_t most);

    bool isValid() const { return m_data != nullptr; }
    const uchar *data() const { return m_data; }
    size_t size() const { return m_size; }
    // The mapping stays when the view lets go of it; `unmap` ends it.
    const uchar *release();
    static void unmap(const void *data, size_t size);

private:
    ReadOnlyMapping(const uchar *data, size_t size) : m_data(data), m_size(size) {}
    static ReadOnlyMapping of(int fd, size_t least, size_t most);

    const uchar *m_data = nullptr;
    size_t m_size = 0;
};
