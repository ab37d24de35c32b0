/*
 * Turns the name, kind and date of a phone entry into the label, symbol and date text of its row.
 * Folders are looked up by exact name and files by their ending; a miss falls back to the name
 * itself or a general symbol. The tables are static locals, filled on first use and shared from
 * then on.
 */
#include "files/FileLabels.h"

#include "platform/FileName.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <utility>

namespace FileLabels {

const QHash<QString, QString> &folderDisplayNames()
{
    // The labels are translated once, when this table is first used, so the translator has to be
    // installed before that.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Download"), QCoreApplication::translate("Files", "다운로드")},
        {QStringLiteral("Movies"), QCoreApplication::translate("Files", "동영상")},
        {QStringLiteral("Music"), QCoreApplication::translate("Files", "음악")},
        {QStringLiteral("Pictures"), QCoreApplication::translate("Files", "사진")},
        {QStringLiteral("Recordings"), QCoreApplication::translate("Files", "녹음")},
        {QStringLiteral("DCIM"), QCoreApplication::translate("Files", "카메라")},
        {QStringLiteral("Camera"), QCoreApplication::translate("Files", "카메라")},
        {QStringLiteral("Documents"), QCoreApplication::translate("Files", "문서")},
        {QStringLiteral("KakaoTalkDownload"), QCoreApplication::translate("Files", "카카오톡 받은 파일")},
        {QStringLiteral("Ringtones"), QCoreApplication::translate("Files", "벨소리")},
        {QStringLiteral("Podcasts"), QCoreApplication::translate("Files", "팟캐스트")},
        {QStringLiteral("Notifications"), QCoreApplication::translate("Files", "알림음")},
        {QStringLiteral("Alarms"), QCoreApplication::translate("Files", "알람")},
        {QStringLiteral("Audiobooks"), QCoreApplication::translate("Files", "오디오북")},
        {QStringLiteral("Screenshots"), QCoreApplication::translate("Files", "스크린샷")},
    };
    return labels;
}

const QSet<QString> &hiddenSystemFolders()
{
    static const QSet<QString> names = {
        QStringLiteral("Android"),       QStringLiteral("log"),      QStringLiteral("NPKI"),
        QStringLiteral("Call"),          QStringLiteral(".thumbnails"), QStringLiteral("LOST.DIR"),
        QStringLiteral(".datamigrator"), QStringLiteral("DataMigration"), QStringLiteral(".estrongs"),
        QStringLiteral(".bluetooth"),    QStringLiteral("tencent"),  QStringLiteral(".face"),
        QStringLiteral(".pesdk"),
    };
    return names;
}

QString folderDisplayName(const QString &name, bool isDirectory)
{
    // The lookup takes the raw name and only the fallback is stripped of bidi controls. A folder
    // called "Download" plus such a character therefore does not get the label of the real one. A
    // file named "Music" keeps its name, since labels are for directories.
    const QString shown = FileName::withoutBidiControls(name);
    return isDirectory ? folderDisplayNames().value(name, shown) : shown;
}

namespace {

QString folderIconName(const QString &name)
{
    static const QHash<QString, QString> symbols = {
        {QStringLiteral("DCIM"), QStringLiteral("camera.fill")},
        {QStringLiteral("Camera"), QStringLiteral("camera.fill")},
        {QStringLiteral("Pictures"), QStringLiteral("photo.fill.on.rectangle.fill")},
        {QStringLiteral("Screenshots"), QStringLiteral("photo.fill.on.rectangle.fill")},
        {QStringLiteral("Download"), QStringLiteral("arrow.down.circle.fill")},
        {QStringLiteral("Movies"), QStringLiteral("film.fill")},
        {QStringLiteral("Music"), QStringLiteral("music.note")},
        {QStringLiteral("Documents"), QStringLiteral("doc.fill")},
        {QStringLiteral("KakaoTalkDownload"), QStringLiteral("bubble.left.fill")},
    };
    // Fewer folders have a symbol than a label: "Ringtones" is translated but gets the general
    // folder symbol.
    return symbols.value(name, QStringLiteral("folder.fill"));
}

QString fileSymbolName(const QString &name)
{
    // Endings must be written in lower case, because they are compared with the lowercased name:
    // "IMG_1.JPG" gives "photo". The array size is part of the type, so a seventh group needs it
    // raised.
    static const std::array<std::pair<QStringList, QString>, 6> byEnding = {{
        {{".jpg", ".png", ".jpeg", ".heic"}, QStringLiteral("photo")},
        {{".mp4", ".mov", ".mkv"}, QStringLiteral("film")},
        {{".mp3", ".m4a", ".wav"}, QStringLiteral("music.note")},
        {{".pdf"}, QStringLiteral("doc.richtext")},
        {{".apk"}, QStringLiteral("shippingbox")},
        {{".zip", ".rar"}, QStringLiteral("doc.zipper")},
    }};
    const QString lowerCase = name.toLower();
    for (const auto &[endings, symbol] : byEnding) {
        for (const QString &ending : endings) {
            if (lowerCase.endsWith(ending))
                return symbol;
        }
    }
    return QStringLiteral("doc");
}

} // namespace

QString fileIconName(const QString &name, bool isDirectory, bool isLink)
{
    // Tested first, so an entry flagged as both link and directory gets the link symbol.
    if (isLink)
        return QStringLiteral("link");
    return isDirectory ? folderIconName(name) : fileSymbolName(name);
}

QString formatModifiedDate(const QString &modified, const DateLabels &labels)
{
    const QStringList pieces = modified.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return modified;
    // toInt() gives 0 for text that is no number, and a month or day of 0 makes the date invalid.
    const QDate date(pieces[0].toInt(), pieces[1].toInt(), pieces[2].toInt());
    if (date.isValid())
        return labels.numericDateLabel(date.startOfDay());
    // "2024-02-30" ends here as "2024. 2. 30.": toInt() drops the leading zeros of month and day,
    // while the year stays as text.
    return QStringLiteral("%1. %2. %3.").arg(pieces[0]).arg(pieces[1].toInt()).arg(pieces[2].toInt());
}

} // namespace FileLabels
