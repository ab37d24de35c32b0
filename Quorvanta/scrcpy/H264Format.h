#pragma once

#include <QByteArray>

// The parameter sets that describe one H.264 stream.
struct H264Format {
    QByteArray sps;
    QByteArray pps;

    bool operator==(const H264Format &other) const = default;
    // The decoder configuration record (avcC) with 4-byte NAL length fields.
    QByteArray decoderConfigurationRecord() const;
};
