/*
 * Parses the control socket's incoming bytes with a state machine that survives messages split at
 * any point. feed buffers a chunk and repeats step until a stage lacks bytes; that stage returns
 * false and leaves m_stage alone, so the next chunk resumes there. Each message starts at
 * Stage::type, passes through the stages for its length and body, and returns to Stage::type.
 * m_bodyLength carries the length from a header stage to the body stage after it.
 */
#include "scrcpy/DeviceMessageReader.h"

#include "scrcpy/MediaPacketReader.h"

using namespace ScrcpyProtocol;

namespace {
enum MessageType : quint8 { deviceClipboard = 0, ackClipboard = 1, uhidOutput = 2 };
constexpr qsizetype ackLength = 8;
constexpr qsizetype uhidHeaderLength = 4;
} // namespace

// With nothing to skip the reader starts at Stage::type, so hasSkippedPrefix is true from the
// beginning.
DeviceMessageReader::DeviceMessageReader(ClipboardHandler onClipboard, qsizetype skipBytes)
    : m_onClipboard(std::move(onClipboard)), m_stage(skipBytes > 0 ? Stage::prefix : Stage::type),
      m_prefixLength(skipBytes)
{
}

tl::expected<void, ScrcpyError> DeviceMessageReader::feed(QByteArrayView chunk)
{
    // Chunks arriving after an error are dropped and reported as success, so a failure is returned
    // only once.
    if (isFinished())
        return {};
    m_reader.append(chunk);
    auto result = runUntilStalled([this] { return step(); });
    // After an error the position in the stream is no longer known, so parsing cannot resume.
    if (!result)
        m_stage = Stage::finished;
    return result;
}

tl::expected<bool, ScrcpyError> DeviceMessageReader::step()
{
    switch (m_stage) {
    case Stage::prefix:
        return skipThenReadType(m_prefixLength);
    case Stage::type:
        return readType();
    case Stage::clipboardLength:
        return readClipboardLength();
    case Stage::clipboardText:
        return readClipboardText();
    case Stage::ack:
        return skipThenReadType(ackLength);
    case Stage::uhidHeader:
        return readUhidHeader();
    case Stage::uhidData:
        return skipThenReadType(m_bodyLength);
    case Stage::finished:
        return false;
    }
    return false;
}

tl::expected<bool, ScrcpyError> DeviceMessageReader::readType()
{
    const auto type = m_reader.read(1);
    if (!type)
        return false;
    const quint8 value = quint8(type->at(0));
    switch (value) {
    case deviceClipboard:
        m_stage = Stage::clipboardLength;
        return true;
    case ackClipboard:
        m_stage = Stage::ack;
        return true;
    case uhidOutput:
        m_stage = Stage::uhidHeader;
        return true;
    default:
        // Nothing after it can be read: its length is unknown.
        return tl::make_unexpected(ScrcpyError::protocolViolation(QStringLiteral("알 수 없는 기기 메시지 유형 %1").arg(value)));
    }
}

tl::expected<bool, ScrcpyError> DeviceMessageReader::readClipboardLength()
{
    const auto bytes = m_reader.read(4);
    if (!bytes)
        return false;
    const quint32 length = readUInt32BE(*bytes, 0);
    // The server never reports more; a larger length would make us buffer without bound.
    if (length > maxDeviceClipboardLength)
        return tl::make_unexpected(
            ScrcpyError::protocolViolation(QStringLiteral("클립보드 메시지 길이 %1 바이트").arg(length)));
    // Stored because the text may arrive in a later feed call, long after these four bytes were
    // consumed.
    m_bodyLength = length;
    m_stage = Stage::clipboardText;
    return true;
}

bool DeviceMessageReader::readClipboardText()
{
    const auto bytes = m_reader.read(m_bodyLength);
    if (!bytes)
        return false;
    // The stage moves on before the handler runs, so the reader already expects the next message
    // during the callback.
    m_stage = Stage::type;
    const QString text = QString::fromUtf8(*bytes);
    // An empty text is consumed like any other but never reaches the handler.
    if (!text.isEmpty())
        m_onClipboard(text);
    return true;
}

bool DeviceMessageReader::readUhidHeader()
{
    const auto bytes = m_reader.read(uhidHeaderLength);
    if (!bytes)
        return false;
    // The data length sits in the last two of the four header bytes: 00 01 00 40 means 64 bytes to
    // skip. The first two are not used.
    m_bodyLength = readUInt16BE(*bytes, 2);
    m_stage = Stage::uhidData;
    return true;
}

// Shared ending for the parts whose content is ignored: the prefix, acknowledgements and UHID
// data.
bool DeviceMessageReader::skipThenReadType(qsizetype n)
{
    if (!m_reader.skip(n))
        return false;
    m_stage = Stage::type;
    return true;
}
