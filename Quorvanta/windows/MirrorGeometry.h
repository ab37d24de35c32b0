#pragma once

#include <QObject>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// Sizes of the phone-shaped frames around the mirrored screen, and the recording timer text.
// Video sizes are the phone's pixels; an invalid or empty size means "not known yet".
class MirrorGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double fallbackAspect = 0.462;

    using QObject::QObject;

    static double videoAspect(QSizeF video);

    // The page's phone in a stage, the control bar below it or (vertical) to its right.
    Q_INVOKABLE static QSizeF pageFrameSize(QSizeF stage, bool vertical, QSizeF video);
    // The phone body fitted into a space; its screen is the body less 12 points on each side.
    Q_INVOKABLE static QSizeF phoneBodySize(QSizeF space, QSizeF video);
    // Width over height of the pop-out window: the body whose bezels leave a screen of the
    // video's aspect while it streams, else the fallback aspect.
    Q_INVOKABLE static double popoutWindowAspect(QSizeF video, bool streaming);
    // "m:ss", seconds rounded half away from zero.
    Q_INVOKABLE static QString formatElapsed(double seconds);
};
