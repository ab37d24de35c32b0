#pragma once

class FfmpegCodecs;

// Opens the FFmpeg module once, from any thread, at the first call.
namespace FfmpegLibrary {
// Null when the module cannot be loaded (said once in the log).
const FfmpegCodecs *codecs();
} // namespace FfmpegLibrary
