#pragma once

#include <QtGlobal>

// The memory cap of a process that decodes pictures from outside, held by the kernel: its data
// (heap and private mappings) may grow by at most `bytes` over what it holds when the cap is set,
// so an allocator's or a sanitizer's reservations made before it do not count. An allocation past
// it fails in the process that asked, never in the application.
namespace DecoderMemoryCap {

inline constexpr qint64 bytes = 512LL * 1024 * 1024;

// Sets the cap for this process (its soft and hard limit both); false when it cannot be set.
bool apply();
// How much the data segment has grown since the cap was set (what a decode left behind when
// nothing is being decoded); 0 before.
qint64 grown();

} // namespace DecoderMemoryCap
