// The wireless-debugging commands: pairing with a phone and connecting to it over Wi-Fi.
#include "adb/ADBManager.h"

#include "adb/TextLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

QString endpointText(const QString &host, qint64 port)
{
    return host + u':' + QString::number(port);
}

// The phrases must be written in lower case, since the text arrives lowered and the comparison is
// exact.
bool containsAny(const QString &lowerCaseText, std::initializer_list<const char *> phrases)
{
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const char *phrase) { return lowerCaseText.contains(QLatin1String(phrase)); });
}

} // namespace

QCoro::Task<tl::expected<QString, ADBError>> ADBManager::connect(QString host, qint64 port,
                                                                 std::chrono::milliseconds limit)
{
    const QStringList arguments{QStringLiteral("connect"), endpointText(host, port)};
    // The explicit limit replaces the usual server deadline, so a connect gives up after 20
    // seconds by default instead of 30.
    const auto result = co_await run(arguments, QList<int>(), limit);
    if (!result)
        co_return tl::unexpected(result.error());
    co_return connectOutcome(*result);
}

QCoro::Task<tl::expected<QString, ADBError>> ADBManager::pair(QString host, qint64 port, QString code,
                                                              std::chrono::milliseconds limit)
{
    const QStringList arguments{QStringLiteral("pair"), endpointText(host, port), code};
    // Position of the code in the list above. It must move along if the arguments change, or the
    // code would show up in the log and in the timeout message.
    const QList<int> codeIndex{2};
    const auto result = co_await run(arguments, codeIndex, limit);
    if (!result)
        co_return tl::unexpected(result.error());
    co_return pairOutcome(*result);
}

QCoro::Task<tl::expected<ProcessResult, ADBError>> ADBManager::mdnsServices(std::chrono::milliseconds limit)
{
    const QStringList arguments{QStringLiteral("mdns"), QStringLiteral("services")};
    // Handed back unjudged, so the caller has to check the exit code before reading the services.
    co_return co_await run(arguments, QList<int>(), limit);
}

// adb prints "connected to ..." or "already connected to ..." on success and exits 0 even for
// most failures, so the words decide; a non-zero exit or an "error:" line fails as well, so a
// failure is never remembered as the phone's endpoint.
tl::expected<QString, ADBError> ADBManager::connectOutcome(const ProcessResult &result)
{
    // Standard output comes first, so its first line is the one reported when both streams have
    // text.
    const QString output = (result.stdoutText + u'\n' + result.stderrText).trimmed();
    const std::optional<QString> line = TextLines::firstNonEmptyLine(output);
    // The whole output is searched, not just the reported line, so an "error:" on standard error
    // fails the connect even below a "connected to" line.
    const bool failed = result.exitCode != 0
                        || containsAny(output.toLower(), {"failed to connect", "cannot connect", "unable to connect",
                                                          "connection refused", "failed to", "error:"});
    // Exit code 0 without any output counts as connected and gets a fixed text.
    if (!failed)
        return line.value_or(QCoreApplication::translate("ADBManager", "연결됨"));
    // With no text there was no phrase to match, so the exit code alone caused the failure and is
    // what gets reported.
    if (!line)
        return tl::unexpected(ADBError::nonZeroExit(result.exitCode, result.stderrText));
    return tl::unexpected(ADBError::operationFailed(
        QCoreApplication::translate("ADBManager", "연결 실패: ") + *line
        + QCoreApplication::translate("ADBManager", ". 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.")));
}

tl::expected<QString, ADBError> ADBManager::pairOutcome(const ProcessResult &result)
{
    const QString output = result.stdoutText + u'\n' + result.stderrText;
    const std::optional<QString> line = TextLines::firstNonEmptyLine(output);
    // The phrase decides on its own, on either stream and in any letter case; the exit code is not
    // consulted.
    if (output.contains(QLatin1String("successfully paired"), Qt::CaseInsensitive))
        return line.value_or(QCoreApplication::translate("ADBManager", "페어링 성공"));
    // Checked before the general failure so that a mistyped code gets advice of its own. Only the
    // first non-empty line is examined: "Failed: Wrong password" leads here, while other text is
    // quoted in the message below.
    if (line && containsAny(line->toLower(), {"wrong", "incorrect"}))
        return tl::unexpected(ADBError::operationFailed(
            QCoreApplication::translate("ADBManager", "페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.")));
    if (line)
        return tl::unexpected(ADBError::operationFailed(QCoreApplication::translate("ADBManager", "페어링 실패: ") + *line));
    // Reached only when adb printed nothing on either stream.
    return tl::unexpected(ADBError::operationFailed(QCoreApplication::translate("ADBManager", "페어링에 실패했습니다.")));
}
