#pragma once

#include <QtGlobal>

// The threads of a picture decoder program, ours and its libraries' (Qt's pool, libheif's HEVC
// decoder), bounded in number and given small stacks of ours: their stacks count against the
// decoder's memory cap, and a machine with many processors must show the same pictures.
namespace DecoderThreads {

// Each thread's stack: far more than the decoders' deepest calls.
inline constexpr qint64 stackBytes = 2LL * 1024 * 1024;
// Threads Qt's pool (smooth scaling, colour conversion) runs at once.
inline constexpr int mostPoolThreads = 4;
// Grid tiles decoded at once; each takes a thread of ours and one of libheif's HEVC decoder.
inline constexpr int mostTilesAtOnce = 8;
inline constexpr int threadsPerTile = 2;
// The stacks of Qt's pool, taken once by any picture.
inline constexpr qint64 poolBytes = mostPoolThreads * stackBytes;

// Gives every thread started from now on the small stack, and bounds Qt's pool; for the decoder
// program, before it starts its threads.
void bound();

} // namespace DecoderThreads
