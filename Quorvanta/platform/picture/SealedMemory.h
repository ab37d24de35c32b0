#pragma once

#include "platform/UniqueFd.h"

#include <QtGlobal>

#include <cstddef>

// Memory handed between the application and a picture decoder: a memfd sealed against any
// change once written, so the side that maps it can trust its size and contents.
namespace SealedMemory {

// A sealed memfd holding a copy of the bytes; invalid when it cannot be made.
UniqueFd copyOf(const void *data, size_t size);

// A read-only view of a sealed memfd, unmapped when it goes.
class View
{
public:
    View() = default;
    View(View &&other) noexcept;
    View &operator=(View &&other) noexcept;
    View(const View &) = delete;
    View &operator=(const View &) = delete;
    ~View();

    // The memfd's whole contents, when it is sealed and holds between `least` and `most` bytes;
    // an empty view otherwise.
    static View of(int fd, size_t least, size_t most);

    bool isValid() const { return m_data != nullptr; }
    const uchar *data() const { return m_data; }
    size_t size() const { return m_size; }
    // The mapping stays when the view lets go of it; `unmap` ends it.
    const uchar *release();
    static void unmap(const void *data, size_t size);

private:
    View(const uchar *data, size_t size) : m_data(data), m_size(size) {}
    const uchar *m_data = nullptr;
    size_t m_size = 0;
};

} // namespace SealedMemory
