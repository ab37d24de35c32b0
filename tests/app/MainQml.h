#pragma once

#include "ui/AppLook.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// Loads the application's Main.qml as main() does; the window, or nothing when it did not load.
// Tests close it to the tray, as its close button does, so closing it quits nothing.
inline QQuickWindow *loadMainQml(QQmlApplicationEngine &engine)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    AppLook::install();
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Quorvanta/App/Main.qml")));
    if (engine.rootObjects().size() != 1)
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}
