/*
 * Builds the list of usual folders from QStandardPaths with translated names. usualPlaces narrows
 * that list to distinct, existing folders, while shownName searches it unfiltered to name a path.
 */
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

QList<UserFolders::Place> allUsualPlaces()
{
    // The order matters: on equal paths the earlier entry wins, so a download folder that points
    // at home appears as home.
    const std::pair<QStandardPaths::StandardLocation, const char *> locations[] = {
        {QStandardPaths::HomeLocation, QT_TRANSLATE_NOOP("UserFolders", "홈")},
        {QStandardPaths::DownloadLocation, QT_TRANSLATE_NOOP("UserFolders", "다운로드")},
        {QStandardPaths::PicturesLocation, QT_TRANSLATE_NOOP("UserFolders", "사진")},
        {QStandardPaths::DocumentsLocation, QT_TRANSLATE_NOOP("UserFolders", "문서")},
    };
    QList<UserFolders::Place> places;
    for (const auto &[location, name] : locations) {
        const QString path = QStandardPaths::writableLocation(location);
        // Paths are cleaned here so that the comparisons below can be plain string equality.
        if (!path.isEmpty())
            places.append({QCoreApplication::translate("UserFolders", name), QDir::cleanPath(path)});
    }
    return places;
}

} // namespace

namespace UserFolders {

QList<Place> usualPlaces()
{
    QList<Place> places;
    for (const Place &place : allUsualPlaces()) {
        const bool seen = std::any_of(places.cbegin(), places.cend(), [&](const Place &kept) { return kept.path == place.path; });
        if (!seen && QDir(place.path).exists())
            places.append(place);
    }
    return places;
}

QString shownName(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    // Uses the unfiltered list, so a usual folder keeps its translated name even when it does not
    // exist.
    for (const Place &place : allUsualPlaces()) {
        if (place.path == cleaned)
            return place.name;
    }
    // Cleaning removed any trailing slash, which would have made fileName() empty: "/data/music/"
    // gives "music". The root folder still gives an empty name.
    return QFileInfo(cleaned).fileName();
}

} // namespace UserFolders
