#include "settings/FileChooser.h"

#include "platform/DesktopFileDialog.h"
#include "platform/WindowInputShield.h"
#include "settings/FileChoice.h"
#include "settings/PortalFileChooser.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace {

using Mode = FileChoice::Mode;
using Question = FileChoice::Question;

FileChooser::FilesChoice &filesChoice()
{
    static FileChooser::FilesChoice choice;
    return choice;
}

FileChooser::FolderChoice &folderChoice()
{
    static FileChooser::FolderChoice choice;
    return choice;
}

FileChooser::SaveChoice &saveChoice()
{
    static FileChooser::SaveChoice choice;
    return choice;
}

// The dialog open while it waits for its answer: the app's own window, or the shield over the
// app's windows while the desktop's chooser shows; whether it is held back.
struct OpenDialog
{
    QPointer<QWindow> window;
    WindowInputShield *desktopShield = nullptr;
    bool heldBack = false;
    bool open = false;
};

OpenDialog &openDialog()
{
    static OpenDialog dialog;
    return dialog;
}

void showUnlessHeldBack(QWindow *window)
{
    if (openDialog().heldBack)
        return;
    window->show();
    window->raise();
    window->requestActivate();
}

std::optional<QString> first(const QStringList &paths)
{
    if (paths.isEmpty() || paths.constFirst().isEmpty())
        return std::nullopt;
    return paths.constFirst();
}

QString existingFolder(const QString &folder)
{
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// The window the dialog belongs to: the one the user works in.
QWindow *ownerWindow()
{
    if (QWindow *focused = QGuiApplication::focusWindow())
        return focused;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible() && qobject_cast<QQuickWindow *>(window))
            return window;
    }
    return nullptr;
}

QStringList desktopDialog(const Question &question)
{
    QFileDialog dialog(nullptr, question.title, question.folder);
    switch (question.mode) {
    case Mode::Files:
        dialog.setFileMode(question.several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case Mode::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    case Mode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QDir(question.folder).filePath(question.suggestedName));
        break;
    }
    if (!question.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, question.acceptLabel);
    if (!question.nameFilters.isEmpty())
        dialog.setNameFilters(question.nameFilters);
    // The desktop places its dialog over the window it belongs to.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(ownerWindow());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.selectedFiles();
    files.removeAll(QString());
    return files;
}

// The engine of the window the dialog belongs to, so the dialog shares its look and language;
// one of the dialog's own when no window of the app shows.
QQmlEngine *engineFor(QWindow *owner)
{
    if (QQmlEngine *engine = owner ? qmlEngine(owner) : nullptr)
        return engine;
    static QQmlEngine *ownEngine = [] {
        auto *engine = new QQmlEngine(QCoreApplication::instance());
        engine->addImportPath(QStringLiteral("qrc:/"));
        return engine;
    }();
    return ownEngine;
}

// The app's own dialog, for a desktop without a file chooser. Callers wait for the answer, so the
// events run on meanwhile, as in any modal dialog.
QStringList appDialog(const Question &question)
{
    QWindow *owner = ownerWindow();
    QQmlComponent component(engineFor(owner), QUrl(QStringLiteral("qrc:/Quorvanta/Settings/FileChooserWindow.qml")));
    auto *choice = new FileChoice(question);
    auto *window = qobject_cast<QWindow *>(
        component.createWithInitialProperties({{QStringLiteral("choice"), QVariant::fromValue(choice)}}));
    if (!window) {
        qWarning().noquote() << "The file dialog did not load:" << component.errorString();
        delete choice;
        return {};
    }
    choice->setParent(window);
    window->setTransientParent(owner);
    // Over the middle of its window, where a desktop without a window manager would leave it in a corner.
    if (owner)
        window->setPosition(owner->geometry().center() - QPoint(window->width() / 2, window->height() / 2));
    openDialog().window = window;
    showUnlessHeldBack(window);
    QEventLoop answer;
    QObject::connect(choice, &FileChoice::finished, &answer, &QEventLoop::quit);
    if (!choice->isFinished())
        answer.exec();
    const QStringList paths = choice->chosenPaths();
    if (openDialog().window == window)
        openDialog().window = nullptr;
    window->deleteLater();
    return paths;
}

// The portal's chooser, another program's window: the app's windows take no input until it answers.
std::optional<QStringList> portalDialog(const Question &question)
{
    WindowInputShield shield;
    shield.setLifted(openDialog().heldBack);
    const QScopedValueRollback shown(openDialog().desktopShield, &shield);
    return PortalFileChooser::ask(question, ownerWindow());
}

QStringList ask(Question question)
{
    // One dialog at a time: a key or a screen reader can still press the button that opened it.
    if (openDialog().open)
        return {};
    const QScopedValueRollback open(openDialog().open, true);
    question.folder = existingFolder(question.folder);
    if (PortalFileChooser::answers()) {
        if (const auto paths = portalDialog(question))
            return *paths;
    } else if (DesktopFileDialog::available()) {
        return desktopDialog(question);
    }
    return appDialog(question);
}

} // namespace

namespace FileChooser {

QStringList chooseFiles(const QString &title, const QString &acceptLabel, bool several, const QString &startFolder,
                        const QStringList &nameFilters)
{
    if (filesChoice())
        return filesChoice()(title, acceptLabel, several);
    return ask({Mode::Files, title, acceptLabel, several, startFolder, {}, nameFilters});
}

std::optional<QString> chooseFolder(const QString &title, const QString &acceptLabel, const QString &startFolder)
{
    if (folderChoice())
        return folderChoice()(acceptLabel);
    return first(ask({Mode::Folder, title, acceptLabel, false, startFolder, {}, {}}));
}

std::optional<QString> chooseSaveFile(const QString &suggestedName, const QString &startFolder)
{
    if (saveChoice())
        return saveChoice()(suggestedName);
    return first(ask({Mode::Save, {}, {}, false, startFolder, suggestedName, {}}));
}

QString downloadsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void setHeldBack(bool held)
{
    openDialog().heldBack = held;
    // The call's panel is answered over the desktop's chooser as well.
    if (openDialog().desktopShield)
        openDialog().desktopShield->setLifted(held);
    QWindow *window = openDialog().window;
    if (!window)
        return;
    if (held)
        window->hide();
    else
        showUnlessHeldBack(window);
}

void setFilesChoice(FilesChoice choice)
{
    filesChoice() = std::move(choice);
}

void setFolderChoice(FolderChoice choice)
{
    folderChoice() = std::move(choice);
}

void setSaveChoice(SaveChoice choice)
{
    saveChoice() = std::move(choice);
}

} // namespace FileChooser
