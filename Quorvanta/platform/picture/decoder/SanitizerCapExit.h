#pragma once

// In a sanitized build, an allocation that fails at the memory cap ends the program through the
// sanitizer's report (it never returns null to `new`): this makes such an end exit with
// DecoderMessages::capReached, as the plain build's does, while every other report keeps the
// sanitizer's own exit code. Nothing in a plain build.
namespace SanitizerCapExit {
void install();
} // namespace SanitizerCapExit
