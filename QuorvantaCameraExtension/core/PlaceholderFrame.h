#pragma once

#include <cstdint>
#include <vector>

// The uniform near-black picture shown while no frames arrive: luma 0x18, neutral chroma 0x80.
std::vector<uint8_t> makePlaceholderFrame();
