/*
 * Serialises one SPS and one PPS into the avcC record, 11 fixed bytes plus the two sets.
 */
#include "scrcpy/H264Format.h"

#include "scrcpy/ControlMessages.h"

QByteArray H264Format::decoderConfigurationRecord() const
{
    QByteArray record;
    record.reserve(11 + sps.size() + pps.size());
    record.append(char(1));
    // Starts at index 1 to pass over the NAL header byte, so the SPS needs at least 4 bytes;
    // H264Assembler rejects shorter ones.
    record.append(sps.mid(1, 3)); // profile, compatibility, level
    record.append(char(0xFF));    // 4-byte NAL length fields
    record.append(char(0xE1));    // one SPS
    ControlMessages::appendUInt16BE(record, quint16(sps.size()));
    record.append(sps);
    record.append(char(1)); // one PPS
    ControlMessages::appendUInt16BE(record, quint16(pps.size()));
    record.append(pps);
    return record;
}
