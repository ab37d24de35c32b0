#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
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
    // Where the pop-out window of `size` stands whole on the screen's free area: beside the main
    // window, else at an edge of the screen, level with the main window's top or at the screen's
    // bottom or top. Of those places, one that spares the whole main window; else one that spares
    // most of `controls`, the first counting more than all after it together.
    static QPoint popoutPosition(QRect available, QRect mainWindow, const QList<QRect> &controls, QSize size);
    // The size of that ratio with the height asked for, made smaller to fit the screen's free area.
    static QSize fittedSize(double aspect, int height, QSize available);
    // "m:ss", seconds rounded half away from zero.
    Q_INVOKABLE static QString formatElapsed(double seconds);
};
