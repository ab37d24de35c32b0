#pragma once

#include <QObject>
#include <QPoint>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Keeps the pop-out window whole on the screen it opens on, beside the main window where there is
// room, else where it covers the least of the main window's controls: the way back ("이 창으로
// 가져오기", in the middle of the section pane) and the section's toolbar row. It places the window
// as it is made and again at each new size (the phone's ratio); a window the user has moved meanwhile
// is only kept on its screen. On Wayland the compositor places windows itself: there only the
// height is kept within the screen.
class PopoutPlacement : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The pop-out window, which holds the placement.
    Q_PROPERTY(QQuickWindow *window MEMBER m_window NOTIFY windowChanged)
    // The main window's content, whose section pane is "detail"; the main window outlives the pop-out.
    Q_PROPERTY(QQuickItem *mainContent MEMBER m_mainContent NOTIFY mainContentChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void place();

    void classBegin() override {}
    void componentComplete() override { place(); }

signals:
    void windowChanged();
    void mainContentChanged();

private:
    // The way back and the toolbar row, on the screen.
    QList<QRect> mainWindowControls() const;

    QQuickWindow *m_window = nullptr;
    QQuickItem *m_mainContent = nullptr;
    std::optional<QPoint> m_placedAt;
};
