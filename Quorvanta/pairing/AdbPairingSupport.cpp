/*
 * Reads the tool's major version from its output and words the notice for one too old to pair;
 * comparing with firstPairingVersion is left to the caller.
 */
#include "pairing/AdbPairingSupport.h"

#include "adb/TextLines.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace AdbPairingSupport {

std::optional<int> toolMajorVersion(const QString &versionOutput)
{
    // Multiline mode lets ^ match at each line start, since the "Version" line follows the
    // "Android Debug Bridge version" line.
    static const QRegularExpression versionLine(QStringLiteral("^Version (\\d+)\\."), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = versionLine.match(versionOutput);
    if (!match.hasMatch())
        return std::nullopt;
    const auto major = TextLines::strictInteger(match.capturedView(1));
    return major ? std::optional<int>(int(*major)) : std::nullopt;
}

QString unsupportedNotice(int majorVersion)
{
    return QCoreApplication::translate("AdbPairingSupport",
                                       "이 컴퓨터의 adb(버전 %1)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 "
                                       "필요합니다. 이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.")
        .arg(majorVersion);
}

} // namespace AdbPairingSupport
