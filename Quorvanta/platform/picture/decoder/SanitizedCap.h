#pragma once

// In a sanitized build, allocations at the memory cap fail as they do in a plain build: malloc
// returns null and new throws std::bad_alloc, where the sanitizer would write a report that itself
// needs memory there. When the sanitizer still ends the program at the cap (its own bookkeeping
// found no memory), the program exits with DecoderMessages::capReached as a plain build's does;
// every other report keeps the sanitizer's exit code. Nothing in a plain build.
namespace SanitizedCap {
void install();
} // namespace SanitizedCap
