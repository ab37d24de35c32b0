/*
 * Carries one file question to a dialog and its answer back. The constructor fills the places list
 * once, and the texts fall back to a default for the mode when the question leaves them empty. The
 * dialog uses the path helpers while it is open and ends with finish(), which stores the paths
 * before it signals.
 */
#include "settings/FileChoice.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantMap>

FileChoice::FileChoice(Question question, QObject *parent)
    : QObject(parent)
    , m_question(std::move(question))
{
    m_places.setRows(usualFolders());
}

QString FileChoice::title() const
{
    if (!m_question.title.isEmpty())
        return m_question.title;
    switch (m_question.mode) {
    case Mode::Files:
        return tr("파일 열기");
    case Mode::Folder:
        return tr("폴더 선택");
    case Mode::Save:
        return tr("다른 이름으로 저장");
    }
    return {};
}

QString FileChoice::acceptLabel() const
{
    if (!m_question.acceptLabel.isEmpty())
        return m_question.acceptLabel;
    switch (m_question.mode) {
    case Mode::Files:
        return tr("열기");
    case Mode::Folder:
        return tr("선택");
    case Mode::Save:
        return tr("저장");
    }
    return {};
}

QStringList FileChoice::patterns() const
{
    // Takes what stands in the first pair of brackets: "이미지 (*.png *.jpg)" gives "*.png" and
    // "*.jpg". A filter without brackets is split at its spaces as a whole, and empty brackets add
    // nothing.
    static const QRegularExpression bracketed(QStringLiteral("\\(([^)]*)\\)"));
    QStringList patterns;
    for (const QString &filter : m_question.nameFilters) {
        const QRegularExpressionMatch match = bracketed.match(filter);
        patterns += (match.hasMatch() ? match.captured(1) : filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return patterns;
}

QList<QVariantMap> FileChoice::usualFolders()
{
    QList<QVariantMap> places;
    for (const UserFolders::Place &place : UserFolders::usualPlaces())
        places.append(QVariantMap{{QStringLiteral("name"), place.name}, {QStringLiteral("path"), place.path}});
    return places;
}

QString FileChoice::pathIn(const QString &folder, const QString &name) const
{
    // An absolute name replaces the folder, and ".." is resolved as text: "/a/b" with "../c" gives
    // "/a/c".
    return QDir::cleanPath(QDir(folder).filePath(name));
}

QString FileChoice::shownName(const QString &path) const
{
    return UserFolders::shownName(path);
}

bool FileChoice::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool FileChoice::isFolder(const QString &path) const
{
    return QFileInfo(path).isDir();
}

void FileChoice::finish(const QStringList &paths)
{
    if (m_finished)
        return;
    // Set before the signal, so that a slot already sees the answer and a second call from within
    // it is ignored.
    m_finished = true;
    m_chosenPaths = paths;
    emit finished();
}
