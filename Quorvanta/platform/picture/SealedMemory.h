#pragma once

#include "platform/UniqueFd.h"

#include <cstddef>

// Memory handed between the application and a picture decoder: a memfd sealed against any
// change once written, so the side that maps it can trust its size and contents.
namespace SealedMemory {

// A sealed memfd holding a copy of the bytes; invalid when it cannot be made.
UniqueFd copyOf(const void *data, size_t size);

// Whether the memfd is sealed against every change.
bool isSealed(int fd);

} // namespace SealedMemory
