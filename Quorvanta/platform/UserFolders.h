#pragma once

#include <QList>
#include <QString>

// The user's usual folders (home, Downloads, Pictures, Documents) and the one name the app gives a
// folder wherever it names one: a usual folder by its name in the app's language ("다운로드"), any
// other by its own name.
namespace UserFolders {

struct Place
{
    QString name;
    QString path;
};

// The usual folders that exist, each once, in that order. XDG folders that were never made point
// at the home folder.
QList<Place> usualPlaces();
QString shownName(const QString &path);

} // namespace UserFolders
