#pragma once

#include "platform/RecordListModel.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One question to the app's own file dialog and its answer: what to choose, where to start, and
// the paths the user chose (none when cancelled).
class FileChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the file chooser")
    Q_PROPERTY(Mode mode READ mode CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString acceptLabel READ acceptLabel CONSTANT)
    Q_PROPERTY(bool several READ several CONSTANT)
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    Q_PROPERTY(QString suggestedName READ suggestedName CONSTANT)
    // Name patterns of the files shown ("*.png"); empty shows every file.
    Q_PROPERTY(QStringList patterns READ patterns CONSTANT)
    // The user's usual folders that exist: name, path.
    Q_PROPERTY(RecordListModel *places READ places CONSTANT)

public:
    enum class Mode { Files, Folder, Save };
    Q_ENUM(Mode)

    struct Question
    {
        Mode mode = Mode::Files;
        QString title;
        QString acceptLabel;
        bool several = false;
        QString folder;
        QString suggestedName;
        // Filters as "이미지 (*.png *.jpg)".
        QStringList nameFilters;
    };

    explicit FileChoice(Question question, QObject *parent = nullptr);

    Mode mode() const { return m_question.mode; }
    // The question's own texts, else the usual ones of its kind.
    QString title() const;
    QString acceptLabel() const;
    bool several() const { return m_question.several; }
    QUrl folder() const { return QUrl::fromLocalFile(m_question.folder); }
    QString suggestedName() const { return m_question.suggestedName; }
    QStringList patterns() const;
    RecordListModel *places() { return &m_places; }

    Q_INVOKABLE QString pathOf(const QUrl &url) const { return url.toLocalFile(); }
    Q_INVOKABLE QUrl urlOf(const QString &path) const { return QUrl::fromLocalFile(path); }
    Q_INVOKABLE QString pathIn(const QString &folder, const QString &name) const;
    Q_INVOKABLE bool exists(const QString &path) const;
    Q_INVOKABLE bool isFolder(const QString &path) const;
    // A folder's name as the places list gives it ("다운로드"), any other entry's own name.
    Q_INVOKABLE QString shownName(const QString &path) const;

    bool isFinished() const { return m_finished; }
    QStringList chosenPaths() const { return m_chosenPaths; }
    // The dialog's answer, given once: the chosen paths, or none for a cancel.
    Q_INVOKABLE void finish(const QStringList &paths);

signals:
    void finished();

private:
    static QList<QVariantMap> usualFolders();

    Question m_question;
    RecordListModel m_places{{"name", "path"}};
    QStringList m_chosenPaths;
    bool m_finished = false;
};
