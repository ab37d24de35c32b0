#pragma once

#include "support/QuickItemSearch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Plays the user of the app's own file dialog. The call that opens the dialog waits for its
// answer, so the user's steps run from a timer meanwhile. A dialog the steps leave open fails the
// test and is closed, so the call that opened it returns.
class FileChooserPlayer
{
public:
    FileChooserPlayer()
    {
        m_player.setInterval(20);
        QObject::connect(&m_player, &QTimer::timeout, [this] { play(); });
    }

    // Runs `act` on the dialog once it shows.
    void whenShown(std::function<void(QQuickWindow &)> act)
    {
        m_act = std::move(act);
        m_waited.start();
        m_player.start();
    }

    static QQuickWindow *shownDialog()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            if (window->objectName() == QStringLiteral("fileChooserWindow") && window->isExposed())
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }
    static QQuickItem *item(QQuickWindow &dialog, const char *name)
    {
        QQuickItem *found = findQuickItem(dialog.contentItem(), QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The names the dialog lists, sorted, once the folder it shows has been read and drawn.
    static QStringList rows(QQuickWindow &dialog)
    {
        QQuickItem *list = item(dialog, "fileChooserList");
        const QDir shown(item(dialog, "shownFolder")->property("text").toString());
        QStringList names;
        (void)QTest::qWaitFor(
            [&] {
                names.clear();
                for (QQuickItem *row : rowItems(list)) {
                    if (shown.filePath(row->property("fileName").toString()) == row->property("filePath").toString())
                        names.append(row->property("fileName").toString());
                }
                return !names.isEmpty() && names.size() == list->property("count").toInt();
            },
            5000);
        names.sort();
        return names;
    }
    static QQuickItem *row(QQuickWindow &dialog, const QString &name)
    {
        (void)rows(dialog);
        for (QQuickItem *each : rowItems(item(dialog, "fileChooserList"))) {
            if (each->property("fileName").toString() == name)
                return each;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    static void click(QQuickItem *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window(), Qt::LeftButton, modifiers, centre.toPoint());
    }

private:
    static QList<QQuickItem *> rowItems(QQuickItem *list)
    {
        QList<QQuickItem *> rows;
        const auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *row : content->childItems()) {
            if (row->property("fileName").isValid())
                rows.append(row);
        }
        return rows;
    }

    void play()
    {
        QQuickWindow *dialog = shownDialog();
        if (!dialog && m_waited.elapsed() < 10000)
            return;
        m_player.stop();
        if (!dialog) {
            ADD_FAILURE() << "no dialog showed";
            return;
        }
        // Its shortcuts take keys only once the window system has made it the active window,
        // which a loaded machine does some time after showing it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 5000)) << "the dialog never became the active window";
        m_act(*dialog);
        QTimer::singleShot(3000, dialog, [dialog] {
            if (!dialog->isVisible())
                return;
            ADD_FAILURE() << "the dialog stayed open";
            dialog->close();
        });
    }

    std::function<void(QQuickWindow &)> m_act;
    QTimer m_player;
    QElapsedTimer m_waited;
};
