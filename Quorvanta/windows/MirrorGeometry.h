#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QQuickItem>
#include <QWindow>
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
    // Where the pop-out window of `size` opens on the screen's free area: beside the main window,
    // else at an edge of the screen; never over `keepVisible` (the main window's way back) when
    // one of those places spares it.
    static QPoint popoutPosition(QRect available, QRect mainWindow, QRect keepVisible, QSize size);
    // Places the pop-out window so, no taller than the screen's free area, sparing the middle of
    // the section pane ("detail") of the main window's content. On Wayland the compositor places
    // windows itself: there only the height is kept.
    Q_INVOKABLE static void placePopout(QWindow *popout, QQuickItem *mainContent);
    // "m:ss", seconds rounded half away from zero.
    Q_INVOKABLE static QString formatElapsed(double seconds);
};
