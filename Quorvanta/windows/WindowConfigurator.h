#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Keeps a window's content at a width-to-height ratio: the window is resized to it when the
// ratio moves (its height kept unless the screen is too narrow for that width), and on X11 the
// window manager is asked to keep it while the user resizes.
// Wayland has no such request; there the content keeps its ratio inside the window instead.
class WindowConfigurator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(double aspect READ aspect WRITE setAspect NOTIFY aspectChanged)

public:
    static constexpr double aspectTolerance = 0.001;

    using QObject::QObject;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    double aspect() const { return m_aspect; }
    void setAspect(double aspect);

signals:
    void windowChanged();
    void aspectChanged();
    // The window took a new size for a new ratio.
    void resized();

private:
    void apply();
    void lockAspectOnX11();

    QPointer<QQuickWindow> m_window;
    double m_aspect = 0;
    double m_lastAspect = 0;
};
