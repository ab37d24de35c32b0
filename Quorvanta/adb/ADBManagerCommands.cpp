// The named adb commands; each one owns the rule that turns exit code and output into a result.
#include "adb/ADBManager.h"

#include "adb/PhoneShell.h"
#include "adb/TextLines.h"

#include <QSet>

#include <algorithm>

namespace {

// The order matters to listPhotos(): earlier folders fill the limit first and win when two folders
// hold the same file name. The paths go to the phone's shell unquoted, so they must stay free of
// blanks and shell characters.
const QString photoFolders[] = {
    QStringLiteral("/sdcard/DCIM/Camera"),
    QStringLiteral("/sdcard/Pictures/Screenshots"),
    QStringLiteral("/sdcard/Pictures"),
    QStringLiteral("/sdcard/Download"),
};

// Puts "-s SERIAL" in front so adb addresses one phone; commandWord() relies on exactly these two
// leading words when it picks the deadline.
QStringList onPhone(const QString &serial, const QStringList &arguments)
{
    return QStringList{QStringLiteral("-s"), serial} + arguments;
}

} // namespace

QCoro::Task<tl::expected<QString, ADBError>> ADBManager::version()
{
    const QStringList arguments{QStringLiteral("version")};
    const auto result = co_await run(arguments);
    if (!result)
        co_return tl::unexpected(result.error());
    // run() hands a non-zero exit back as a normal result, so it has to be judged here.
    if (result->exitCode != 0)
        co_return tl::unexpected(ADBError::nonZeroExit(result->exitCode, result->stderrText));
    co_return result->stdoutText.trimmed();
}

QCoro::Task<tl::expected<void, ADBError>> ADBManager::runExpectingSuccess(QStringList arguments,
                                                                          std::optional<std::chrono::milliseconds> deadline)
{
    // An empty deadline falls through to the command's usual one, which is the transfer limit for
    // push and pull.
    const auto result = co_await run(arguments, {}, deadline);
    if (!result)
        co_return tl::unexpected(result.error());
    if (result->exitCode != 0)
        co_return tl::unexpected(ADBError::nonZeroExit(result->exitCode, result->stderrText));
    co_return tl::expected<void, ADBError>();
}

QCoro::Task<tl::expected<void, ADBError>> ADBManager::push(QString serial, QString local, QString remote)
{
    const QStringList arguments = onPhone(serial, {QStringLiteral("push"), local, remote});
    co_return co_await runExpectingSuccess(arguments);
}

QCoro::Task<tl::expected<void, ADBError>> ADBManager::pull(QString serial, QString remote, QString local,
                                                          std::optional<std::chrono::milliseconds> deadline)
{
    const QStringList arguments = onPhone(serial, {QStringLiteral("pull"), remote, local});
    co_return co_await runExpectingSuccess(arguments, deadline);
}

QCoro::Task<tl::expected<int, ADBError>> ADBManager::forward(QString serial, int remotePort)
{
    // With "tcp:0" adb chooses a free local port itself and prints its number.
    const QStringList arguments =
        onPhone(serial, {QStringLiteral("forward"), QStringLiteral("tcp:0"), QStringLiteral("tcp:%1").arg(remotePort)});
    const auto result = co_await run(arguments);
    if (!result)
        co_return tl::unexpected(result.error());
    const QString printed = result->stdoutText.trimmed();
    const auto port = TextLines::strictInteger(printed);
    // Exit code 0 alone is not enough: the output must be one whole number in the port range,
    // which also keeps the conversion to int lossless. An output of "70000" ends as a failure.
    if (result->exitCode == 0 && port && *port >= 0 && *port <= 65535)
        co_return int(*port);
    const QString detail = result->stderrText.isEmpty() ? printed : result->stderrText;
    co_return tl::unexpected(ADBError::operationFailed(QStringLiteral("forward 실패: ") + detail));
}

QCoro::Task<tl::expected<QByteArray, ADBError>> ADBManager::screencap(QString serial)
{
    const auto tool = executable();
    if (!tool)
        co_return tl::unexpected(tool.error());
    // "exec-out" delivers the phone's bytes without terminal translation. The call goes to
    // execute() directly because run() decodes the output as UTF-8, which would corrupt the PNG
    // data.
    const QStringList arguments =
        onPhone(serial, {QStringLiteral("exec-out"), QStringLiteral("screencap"), QStringLiteral("-p")});
    const auto raw = co_await execute(*tool, arguments, arguments.join(QLatin1Char(' ')), deadlineFor(arguments));
    if (!raw)
        co_return tl::unexpected(raw.error());
    // An exit code of 0 with no bytes is a failure too, so callers never receive an empty picture.
    if (raw->exitCode != 0 || raw->stdoutBytes.isEmpty())
        co_return tl::unexpected(ADBError::operationFailed(QStringLiteral("화면 캡처 실패")));
    co_return raw->stdoutBytes;
}

QCoro::Task<tl::expected<void, ADBError>> ADBManager::install(QString serial, QString apk)
{
    const QStringList arguments = onPhone(serial, {QStringLiteral("install"), QStringLiteral("-r"), apk});
    const auto result = co_await run(arguments);
    if (!result)
        co_return tl::unexpected(result.error());
    const QString output = result->stdoutText + result->stderrText;
    // Both signs are required: exit code 0 and the word "Success" on either stream. Otherwise the
    // first non-empty line, standard output before standard error, becomes the reason shown.
    if (result->exitCode == 0 && output.contains(QStringLiteral("Success")))
        co_return tl::expected<void, ADBError>();
    const QString line = TextLines::firstNonEmptyLine(output).value_or(QStringLiteral("알 수 없는 오류"));
    co_return tl::unexpected(ADBError::operationFailed(QStringLiteral("설치 실패: ") + line));
}

QCoro::Task<tl::expected<QList<ADBManager::DirEntry>, ADBError>> ADBManager::listDirectory(QString serial,
                                                                                         QString path)
{
    // "adb shell" joins its arguments into one command line for the phone's shell, so the path
    // needs quoting or a blank in it would split it in two.
    const QStringList arguments =
        onPhone(serial, {QStringLiteral("shell"), QStringLiteral("ls"), QStringLiteral("-lA"), PhoneShell::quote(path)});
    const auto result = co_await run(arguments);
    if (!result)
        co_return tl::unexpected(result.error());
    // The exit code is deliberately not looked at, so entries that were printed still count when
    // "ls" reports an error.
    co_return parseLongListing(result->stdoutText);
}

QCoro::Task<QList<ADBManager::PhotoEntry>> ADBManager::listPhotos(QString serial, int limit)
{
    QStringList paths;
    // Lower-case names already taken, across all folders: after "IMG_1.JPG" from the camera
    // folder, "img_1.jpg" from the download folder is skipped.
    QSet<QString> takenNames;
    for (const QString &folder : photoFolders) {
        if (paths.size() >= limit)
            break;
        // "-t" lists the newest first, so cutting a folder off at the limit drops its oldest
        // pictures.
        const QStringList arguments =
            onPhone(serial, {QStringLiteral("shell"), QStringLiteral("ls"), QStringLiteral("-t"), folder});
        const auto listing = co_await run(arguments);
        // A folder whose command fails is skipped and the others are still tried. A missing folder
        // needs no special case, as its listing simply yields no picture names.
        if (!listing)
            continue;
        for (const QString &fileName : parsePictureNames(listing->stdoutText)) {
            const QString lowerCaseName = fileName.toLower();
            if (takenNames.contains(lowerCaseName))
                continue;
            takenNames.insert(lowerCaseName);
            paths.append(folder + QLatin1Char('/') + fileName);
            if (paths.size() >= limit)
                break;
        }
    }
    // Without this exit, "stat" would be run with no file to look at.
    if (paths.isEmpty())
        co_return QList<PhotoEntry>();

    QStringList quotedPaths;
    for (const QString &path : paths)
        quotedPaths.append(PhoneShell::quote(path));
    // One "stat" covers all pictures, sparing a child process for each. The format has its own
    // quotes so the phone's shell keeps "%Y %n" together as one argument.
    const QStringList statArguments =
        onPhone(serial, {QStringLiteral("shell"), QStringLiteral("stat -c '%Y %n' ") + quotedPaths.join(QLatin1Char(' '))});
    const auto stat = co_await run(statArguments);
    // A failed "stat" costs only the dates: the map is empty and the pictures are still returned.
    // The same goes for a single file that vanished after the listing, which just has no entry.
    const QHash<QString, double> dates = stat ? parsePhotoDates(stat->stdoutText) : QHash<QString, double>();

    QList<PhotoEntry> photos;
    // The lookup needs the exact path text; "stat" prints it without the shell quotes, so the
    // unquoted path is the key.
    for (const QString &path : paths)
        photos.append({path, dates.value(path, 0)});
    // Dates 0, 200, 100 become 200, 100, 0, so undated pictures go last. The stable sort keeps the
    // listing's order among equal dates, which preserves "ls -t" order within a folder when no
    // dates are known.
    std::stable_sort(photos.begin(), photos.end(),
                     [](const PhotoEntry &a, const PhotoEntry &b) { return a.date > b.date; });
    co_return photos;
}

QCoro::Task<tl::expected<PropertyMap, ADBError>> ADBManager::getprop(QString serial)
{
    const QStringList arguments = onPhone(serial, {QStringLiteral("shell"), QStringLiteral("getprop")});
    const auto result = co_await run(arguments);
    if (!result)
        co_return tl::unexpected(result.error());
    co_return parseGetprop(result->stdoutText);
}

QCoro::Task<tl::expected<DeviceProfile, ADBError>> ADBManager::deviceProfile(QString serial)
{
    const auto properties = co_await getprop(serial);
    if (!properties)
        co_return tl::unexpected(properties.error());
    // The serial is handed over separately, next to the properties the phone printed.
    co_return DeviceProfile::fromProperties(*properties, serial);
}
