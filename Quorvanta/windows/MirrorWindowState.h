#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The process-wide hand-over of screen mirroring between the main window's page and the
// pop-out window: exactly one of them mirrors, and `detached` says which. The application
// delegate makes the one instance; QML reaches it as a singleton. Main thread only.
class MirrorWindowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool detached READ detached WRITE setDetached NOTIFY detachedChanged)
    Q_PROPERTY(bool userRequested READ userRequested WRITE setUserRequested NOTIFY userRequestedChanged)

public:
    // No default: QML would make its own instance of a default-constructible singleton.
    explicit MirrorWindowState(QObject *parent);
    ~MirrorWindowState() override;

    // The instance its owner made, for QML.
    static MirrorWindowState *create(QQmlEngine *, QJSEngine *);

    bool detached() const { return m_detached; }
    void setDetached(bool detached);
    bool userRequested() const { return m_userRequested; }
    void setUserRequested(bool requested);

    // Moves mirroring into the pop-out window; nothing at all while it already mirrors there.
    Q_INVOKABLE void openPopout();

signals:
    void detachedChanged();
    void userRequestedChanged();
    // The "mirror" window should open (or come forward).
    void popoutWindowRequested();

private:
    bool m_detached = false;
    bool m_userRequested = false;
};
