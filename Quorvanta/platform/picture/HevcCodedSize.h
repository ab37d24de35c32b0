#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// What an HEVC decoder allocates for a picture is set by the stream's sequence parameter set, not
// by the size a HEIF file declares for it: read from the picture's decoder configuration ('hvcC')
// before anything is decoded.
struct HevcCodedSize
{
    QSize size;
    // Bytes of one decoded pixel in the decoder's planes (luma and chroma, 8 or 16 bits a sample).
    double planeBytesPerPixel = 0;

    // From the contents of an 'hvcC' box (after its size and type); none when it holds no
    // readable sequence parameter set.
    static std::optional<HevcCodedSize> fromConfiguration(const QByteArray &hvcC);
};
