#pragma once

#include "scrcpy/ScrcpyError.h"
#include "scrcpy/SocketReader.h"

#include <functional>
#include <tl/expected.hpp>

// Device messages on the control socket: clipboard texts are handed on, clipboard
// acknowledgements and UHID output are skipped, any other type is an error. An error
// finishes the reader.
class DeviceMessageReader
{
public:
    using ClipboardHandler = std::function<void(const QString &)>;

    // skipBytes: how many bytes come before the first message (the device name
    // when the control socket is the server's only one).
    explicit DeviceMessageReader(ClipboardHandler onClipboard, qsizetype skipBytes = 0);

    tl::expected<void, ScrcpyError> feed(QByteArrayView chunk);
    bool isFinished() const { return m_stage == Stage::finished; }
    // True once the leading bytes were read.
    bool hasSkippedPrefix() const { return m_stage != Stage::prefix; }

private:
    enum class Stage { prefix, type, clipboardLength, clipboardText, ack, uhidHeader, uhidData, finished };

    tl::expected<bool, ScrcpyError> step();
    tl::expected<bool, ScrcpyError> readType();
    tl::expected<bool, ScrcpyError> readClipboardLength();
    bool readClipboardText();
    bool readUhidHeader();
    bool skipThenReadType(qsizetype n);

    ClipboardHandler m_onClipboard;
    SocketReader m_reader;
    Stage m_stage;
    qsizetype m_prefixLength;
    qsizetype m_bodyLength = 0;
};
