/*
 * Fills the luma plane and the chroma plane behind it with one constant each, split at lumaSize.
 */
#include "PlaceholderFrame.h"

#include "FrameLayout.h"

#include <algorithm>

std::vector<uint8_t> makePlaceholderFrame()
{
    std::vector<uint8_t> frame(FrameLayout::frameSize);
    const auto chromaStart = frame.begin() + FrameLayout::lumaSize;
    std::fill(frame.begin(), chromaStart, uint8_t(0x18));
    std::fill(chromaStart, frame.end(), uint8_t(0x80));
    return frame;
}
