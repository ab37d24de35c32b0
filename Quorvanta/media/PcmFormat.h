#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

// The phone microphone's PCM: interleaved stereo signed 16-bit little-endian at 48 kHz.
namespace PcmFormat {

constexpr int sampleRate = 48000;
constexpr int channels = 2;
constexpr int bytesPerFrame = 4;

inline qsizetype frameCount(const QByteArray &pcm)
{
    return pcm.size() / bytesPerFrame;
}

inline int16_t sampleAt(const QByteArray &pcm, qsizetype sampleIndex)
{
    return qFromLittleEndian<int16_t>(pcm.constData() + sampleIndex * 2);
}

inline void setSampleAt(QByteArray &pcm, qsizetype sampleIndex, int16_t value)
{
    qToLittleEndian<int16_t>(value, pcm.data() + sampleIndex * 2);
}

// A value on the sample scale limited to the 16-bit range and truncated toward zero.
inline int16_t toSample(float value)
{
    return static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

// The same mono sample in both channels of frame `frame`.
inline void setMonoFrame(QByteArray &pcm, qsizetype frame, int16_t value)
{
    setSampleAt(pcm, frame * 2, value);
    setSampleAt(pcm, frame * 2 + 1, value);
}

} // namespace PcmFormat
