#pragma once

#include <QtGlobal>

// The memory a picture from outside may take while it is decoded. Each decode plans its peak
// (decoder buffers included) within perDecode before it starts, as a quick first refusal of what
// is plainly too big; the bound itself is the decoder process's memory cap.
namespace PictureBudget {

inline constexpr qint64 perDecode = 512LL * 1024 * 1024;
// The largest picture handed out whole (a 200-megapixel photo at half its sides): the editor
// holds it, an edited copy and the copies it shows.
inline constexpr qint64 largestPicture = 200LL * 1024 * 1024;
// The largest picture file read: a 200-megapixel photo of a current phone is well under it.
inline constexpr qint64 largestFile = 128LL * 1024 * 1024;

} // namespace PictureBudget
