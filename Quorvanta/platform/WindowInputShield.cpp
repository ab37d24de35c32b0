/*
 * Blocks user input for the whole application through an event filter on the application object.
 * While m_lifted is false, eventFilter swallows the types that isInput lists. The application
 * object must exist both when a shield is constructed and when it is destroyed.
 */
#include "platform/WindowInputShield.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    // Everything else, such as paint, timer and resize events, passes, so windows keep drawing
    // while input is blocked.
    default:
        return false;
    }
}

} // namespace

WindowInputShield::WindowInputShield()
{
    // Ahead of every window and item, shortcuts included: they are sent to their owner, not to a window.
    QCoreApplication::instance()->installEventFilter(this);
}

WindowInputShield::~WindowInputShield()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowInputShield::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends delivery before the receiver sees the event. The flag is read for each
    // event, so a change takes effect without reinstalling the filter.
    if (!m_lifted && isInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}
