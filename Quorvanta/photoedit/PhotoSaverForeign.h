#pragma once

#include "photoedit/PhotoSaver.h"

#include <QObject>
#include <QtQml/qqml.h>

// The application's photo saver as the singleton `PhotoSaver` of Quorvanta.PhotoEdit. Registered
// from here because QML would make a default-constructible singleton itself instead of asking
// PhotoSaver::create for the application's one.
struct PhotoSaverForeign
{
    Q_GADGET
    QML_FOREIGN(PhotoSaver)
    QML_NAMED_ELEMENT(PhotoSaver)
    QML_SINGLETON

public:
    static PhotoSaver *create(QQmlEngine *qml, QJSEngine *js) { return PhotoSaver::create(qml, js); }
};
