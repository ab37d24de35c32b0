#include "settings/FileChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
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
    const std::pair<QStandardPaths::StandardLocation, const char *> locations[] = {
        {QStandardPaths::HomeLocation, QT_TR_NOOP("홈")},
        {QStandardPaths::DownloadLocation, QT_TR_NOOP("다운로드")},
        {QStandardPaths::PicturesLocation, QT_TR_NOOP("사진")},
        {QStandardPaths::DocumentsLocation, QT_TR_NOOP("문서")},
    };
    QList<QVariantMap> places;
    QStringList seen;
    for (const auto &[location, name] : locations) {
        const QString path = QStandardPaths::writableLocation(location);
        // XDG folders that were never made point at the home folder.
        if (path.isEmpty() || seen.contains(path) || !QDir(path).exists())
            continue;
        seen.append(path);
        places.append(QVariantMap{{QStringLiteral("name"), tr(name)}, {QStringLiteral("path"), path}});
    }
    return places;
}

QString FileChoice::pathIn(const QString &folder, const QString &name) const
{
    return QDir::cleanPath(QDir(folder).filePath(name));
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
    m_finished = true;
    m_chosenPaths = paths;
    emit finished();
}
