#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// The one picture format both streams carry: NV12 (video range) 1920x1080 at 30 frames a second,
// packed with no row padding: the luma plane, then the interleaved CbCr plane.
namespace FrameLayout {
inline constexpr uint32_t width = 1920;
inline constexpr uint32_t height = 1080;
inline constexpr uint32_t stride = width;
inline constexpr std::size_t lumaSize = std::size_t(stride) * height;
inline constexpr std::size_t chromaSize = std::size_t(stride) * (height / 2);
inline constexpr std::size_t frameSize = lumaSize + chromaSize;
inline constexpr uint32_t framesPerSecond = 30;
inline constexpr std::chrono::nanoseconds frameDuration{1'000'000'000 / framesPerSecond};
} // namespace FrameLayout
