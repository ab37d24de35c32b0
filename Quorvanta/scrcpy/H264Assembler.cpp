#include "scrcpy/H264Assembler.h"

#include "platform/Log.h"
#include "scrcpy/ControlMessages.h"
#include "scrcpy/ScrcpyProtocol.h"

namespace {
constexpr quint8 spsType = 7;
constexpr quint8 ppsType = 8;
// The decoder configuration record needs the profile, compatibility and level bytes.
constexpr qsizetype minimumSpsLength = 4;
// The record gives each parameter set's length in 16 bits.
constexpr qsizetype maximumParameterSetLength = 0xFFFF;
} // namespace

void H264Assembler::update(QByteArrayView config)
{
    QByteArrayView sps;
    QByteArrayView pps;
    for (const QByteArrayView unit : ScrcpyProtocol::splitAnnexB(config)) {
        const quint8 type = quint8(unit.front()) & 0x1F;
        if (type == spsType)
            sps = unit;
        else if (type == ppsType)
            pps = unit;
    }
    if (sps.size() < minimumSpsLength || pps.isEmpty())
        return;
    // Such a stream cannot be described to the decoder, and the old parameter sets do not fit it.
    if (sps.size() > maximumParameterSetLength || pps.size() > maximumParameterSetLength) {
        qCWarning(Log::scrcpy(), "malformed h264 configuration: SPS %lld bytes, PPS %lld bytes", qint64(sps.size()),
                  qint64(pps.size()));
        m_format.reset();
        return;
    }
    m_format = H264Format{sps.toByteArray(), pps.toByteArray()};
}

std::optional<H264Sample> H264Assembler::sampleBuffer(QByteArrayView payload) const
{
    if (!m_format)
        return std::nullopt;
    QByteArray data;
    data.reserve(payload.size() + 16);
    for (const QByteArrayView unit : ScrcpyProtocol::splitAnnexB(payload)) {
        ControlMessages::appendUInt32BE(data, quint32(unit.size()));
        data.append(unit);
    }
    if (data.isEmpty())
        return std::nullopt;
    return H264Sample{std::move(data), *m_format};
}
