/*
 * Builds the failure values that the adb runner returns and turns them into text for the screens.
 * The factories share one text field and one number field, so their meaning depends on the kind:
 * the number is an exit code for a non-zero exit and a count of seconds for a timeout.
 */
#include "adb/ADBError.h"

#include <QCoreApplication>

ADBError::ADBError(Kind kind, QString message, int code)
    : m_kind(kind), m_message(std::move(message)), m_code(code)
{
}

ADBError ADBError::toolUnavailable(const QString &message) { return {Kind::ToolUnavailable, message}; }

ADBError ADBError::launchFailed(const QString &message) { return {Kind::LaunchFailed, message}; }

ADBError ADBError::nonZeroExit(int code, const QString &stderrText) { return {Kind::NonZeroExit, stderrText, code}; }

ADBError ADBError::operationFailed(const QString &message) { return {Kind::OperationFailed, message}; }

ADBError ADBError::timedOut(const QString &command, int seconds) { return {Kind::TimedOut, command, seconds}; }

QString ADBError::description() const
{
    switch (m_kind) {
    case Kind::ToolUnavailable:
        return QCoreApplication::translate("ADBError", "adb를 사용할 수 없습니다: ") + m_message;
    case Kind::LaunchFailed:
        return QCoreApplication::translate("ADBError", "adb 실행에 실패했습니다: ") + m_message;
    case Kind::NonZeroExit: {
        // Standard error holding only whitespace counts as empty, so the unknown-error text
        // follows the colon instead of nothing.
        const QString detail = m_message.trimmed();
        return QCoreApplication::translate("ADBError", "adb 오류(코드 %1): ").arg(m_code)
               + (detail.isEmpty() ? QCoreApplication::translate("ADBError", "알 수 없는 오류") : detail);
    }
    case Kind::OperationFailed:
        return m_message;
    case Kind::TimedOut:
        // The number is filled in before the command is appended, so a "%1" inside the command
        // stays untouched.
        return QStringLiteral("adb 응답 시간 초과(%1초): ").arg(m_code) + m_message;
    }
    return m_message;
}
