#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The theme's fonts in the app's typefaces (AppFont): a text's own font keeps the whole list of
// faces, so an emoji comes from the colour emoji face before any face of the desktop's fallback.
class Typeface : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QFont font(int pixelSize, int weight);
    // Fixed-pitch, for text that lines up in columns and figures that must not shift.
    Q_INVOKABLE static QFont monospacedFont(int pixelSize);
};
