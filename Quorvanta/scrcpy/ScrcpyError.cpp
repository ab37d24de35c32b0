/*
 * Creates errors through one named factory per kind and turns them into the user's message. The
 * constructor is private, so kind, text and codec id are combined only here. description puts the
 * stored text behind a translated prefix, or uses a fixed sentence for kinds that carry no text.
 */
#include "scrcpy/ScrcpyError.h"

#include <QCoreApplication>

ScrcpyError::ScrcpyError(Kind kind, const QString &text, quint32 codecId)
    : m_kind(kind), m_text(text), m_codecId(codecId)
{
}

ScrcpyError ScrcpyError::serverLaunchFailed(const QString &text) { return {Kind::serverLaunchFailed, text}; }
// The one kind that sets a codec id; the others leave it at 0.
ScrcpyError ScrcpyError::unsupportedCodec(quint32 codecId) { return {Kind::unsupportedCodec, {}, codecId}; }
ScrcpyError ScrcpyError::timeout(const QString &text) { return {Kind::timeout, text}; }
ScrcpyError ScrcpyError::connectionClosed() { return {Kind::connectionClosed, {}}; }
ScrcpyError ScrcpyError::protocolViolation(const QString &text) { return {Kind::protocolViolation, text}; }
ScrcpyError ScrcpyError::external(const QString &description) { return {Kind::external, description}; }

QString ScrcpyError::description() const
{
    switch (m_kind) {
    case Kind::serverLaunchFailed:
        return QCoreApplication::translate("ScrcpyError", "scrcpy 서버 실행 실패: ") + m_text;
    case Kind::unsupportedCodec:
        // The id is padded to eight hex digits, so 0x1234 is shown as 0x00001234.
        return QCoreApplication::translate("ScrcpyError", "지원하지 않는 코덱입니다 (0x%1).")
            .arg(m_codecId, 8, 16, QLatin1Char('0'));
    case Kind::timeout:
        return QCoreApplication::translate("ScrcpyError", "시간 초과: ") + m_text;
    case Kind::connectionClosed:
        return QCoreApplication::translate("ScrcpyError", "기기와의 연결이 종료되었습니다.");
    case Kind::protocolViolation:
        return QCoreApplication::translate("ScrcpyError", "기기가 잘못된 데이터를 보냈습니다: ") + m_text;
    case Kind::external:
        // Passed through without a prefix, because the other component's text is already a full
        // message.
        return m_text;
    }
    return m_text;
}
